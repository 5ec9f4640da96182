#include "invoice/f_df_dianfeidx.h"

namespace {

const QString zero = "零";

QString digitWord(QChar digit)
{
    static const QString words = "零壹贰叁肆伍陆柒捌玖";
    return words[digit.digitValue()];
}

// The digits of a whole number, without leading zeros. Every run of zeros between two
// other digits is written as one 零; zeros at the end of a group are not written.
QString integerWords(const QString &digits)
{
    struct Unit
    {
        int zeros;
        const char *word;
    };
    for (const auto [zeros, word] : {Unit{8, "亿"}, {4, "万"}, {3, "仟"}, {2, "佰"}, {1, "拾"}}) {
        if (digits.size() <= zeros)
            continue;
        const QString above = integerWords(digits.chopped(zeros)) + word;
        const QString below = QString::number(digits.right(zeros).toInt());
        if (below == "0")
            return above;
        return above + (below.size() < zeros ? zero : "") + integerWords(below);
    }
    return digitWord(digits[0]);
}

QString moneyFraction(const QString &decstr)
{
    return digitWord(decstr[0]) + (decstr[0] == '0' ? "" : "角")
           + (decstr[1] == '0' ? "" : digitWord(decstr[1]) + "分");
}

} // namespace

QString f_df_dianfeidx(std::optional<Decimal> number, int cntype)
{
    if (!number)
        return {};
    const bool money = cntype == 0;
    const QString text = money ? number->abs().toString(2) : number->abs().toString();
    const QString decstr = text.section('.', 1);
    QString words = integerWords(text.section('.', 0, 0));

    if (money) {
        if (decstr == "00")
            return words + "元整";
        return (words == zero ? "" : words + "元") + moneyFraction(decstr);
    }
    if (!decstr.isEmpty())
        words += "点";
    for (const QChar digit : decstr)
        words += digitWord(digit);
    return words;
}
