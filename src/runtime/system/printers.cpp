#include "runtime/system/printers.h"

#include <QFile>
#include <QLibrary>
#include <QSize>

#include <cups/cups.h>
#include <cups/ppd.h>

#include <span>

namespace {

// The CUPS library is loaded when the print server is first asked, not when the program starts:
// it brings some twenty libraries with it (GnuTLS, Kerberos, Avahi), whose loading would make
// every start a tenth slower.
QFunctionPointer cupsFunction(const char *name)
{
    static QLibrary library("cups", 2);
    const QFunctionPointer function = library.resolve(name);
    if (!function)
        qFatal("%s", qPrintable(library.errorString()));
    return function;
}

#define CUPS(function) reinterpret_cast<decltype(&::function)>(cupsFunction(#function))

// The codes of the common papers, by their names in the Printer Working Group's list.
struct PaperName
{
    int code;
    const char *pwg;
};

constexpr PaperName paperNames[] = {
    {1, "na_letter_8.5x11in"},
    {3, "na_ledger_11x17in"},
    {5, "na_legal_8.5x14in"},
    {7, "na_executive_7.25x10.5in"},
    {8, "iso_a3_297x420mm"},
    {9, "iso_a4_210x297mm"},
    {11, "iso_a5_148x210mm"},
    {13, "jis_b5_182x257mm"},
    {20, "na_number-10_4.125x9.5in"},
    {27, "iso_dl_110x220mm"},
    {28, "iso_c5_162x229mm"},
    {70, "iso_a6_105x148mm"},
};

// The user's view of the server's printers, read when it is made.
class Destinations
{
public:
    Destinations()
        : m_count(CUPS(cupsGetDests2)(CUPS_HTTP_DEFAULT, &m_list))
    {
        // A server without printers answers "not found".
        const ipp_status_t status = CUPS(cupsLastError)();
        m_answered = m_count > 0 || status <= IPP_STATUS_OK_EVENTS_COMPLETE
                     || status == IPP_STATUS_ERROR_NOT_FOUND;
    }
    ~Destinations() { CUPS(cupsFreeDests)(m_count, m_list); }
    Q_DISABLE_COPY_MOVE(Destinations)

    bool answered() const { return m_answered; }
    std::span<cups_dest_t> all() const { return {m_list, size_t(m_count)}; }
    // Nothing for an unknown name or an empty one.
    cups_dest_t *find(const QString &name) const
    {
        if (name.isEmpty())
            return nullptr;
        return CUPS(cupsGetDest)(name.toUtf8().constData(), nullptr, m_count, m_list);
    }
    // Writes the user's settings of every printer.
    bool save() const { return CUPS(cupsSetDests2)(CUPS_HTTP_DEFAULT, m_count, m_list) == 0; }

private:
    cups_dest_t *m_list = nullptr;
    int m_count = 0;
    bool m_answered = false;
};

QString option(const cups_dest_t *dest, const char *name)
{
    return QString::fromUtf8(CUPS(cupsGetOption)(name, dest->num_options, dest->options));
}

void setOption(cups_dest_t *dest, const char *name, const QByteArray &value)
{
    dest->num_options =
        CUPS(cupsAddOption)(name, value.constData(), dest->num_options, &dest->options);
}

Paper paperOf(const pwg_media_t *media)
{
    const auto known = std::ranges::find_if(paperNames, [media](const PaperName &paper) {
        return qstrcmp(paper.pwg, media->pwg) == 0;
    });
    const int code = known == std::end(paperNames) ? userPaperCode : known->code;
    // The list counts hundredths of a millimetre.
    return {code, (media->width + 5) / 10, (media->length + 5) / 10};
}

// A paper by any of the names CUPS gives it: "A4", "iso_a4_210x297mm", "Custom.100x150.5mm".
std::optional<Paper> paperNamed(const QString &name)
{
    const QByteArray text = name.toUtf8();
    const pwg_media_t *media = CUPS(pwgMediaForPWG)(text);
    if (!media)
        media = CUPS(pwgMediaForPPD)(text);
    if (!media)
        media = CUPS(pwgMediaForLegacy)(text);
    return media ? std::optional(paperOf(media)) : std::nullopt;
}

// The name the printer's description knows the paper by; sizes of one's own in millimetres.
QByteArray pageSizeName(const Paper &paper)
{
    if (paper.code != userPaperCode) {
        const auto known = std::ranges::find(paperNames, paper.code, &PaperName::code);
        if (known != std::end(paperNames))
            return CUPS(pwgMediaForPWG)(known->pwg)->ppd;
    }
    const auto millimetres = [](int tenths) { return QByteArray::number(tenths / 10.0, 'g', 8); };
    return "Custom." + millimetres(paper.width) + "x" + millimetres(paper.length) + "mm";
}

// Reads what the printer itself offers and takes by default, as the server describes it.
template<typename Read>
auto askPrinter(cups_dest_t *dest, Read read)
{
    cups_dinfo_t *info = CUPS(cupsCopyDestInfo)(CUPS_HTTP_DEFAULT, dest);
    const auto answer = read(info);
    CUPS(cupsFreeDestInfo)(info);
    return answer;
}

// The paper that the printer's description (PPD) takes by default. The server names a default
// of the printer's own size "unknown" over IPP; its description still names it. CUPS keeps the
// calls that read a description as deprecated ones.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
std::optional<Paper> descriptionPaper(const cups_dest_t *dest)
{
    const char *file = CUPS(cupsGetPPD2)(CUPS_HTTP_DEFAULT, dest->name);
    if (!file)
        return std::nullopt;
    ppd_file_t *description = CUPS(ppdOpenFile)(file);
    QFile::remove(QString::fromLocal8Bit(file));
    if (!description)
        return std::nullopt;
    const ppd_option_t *pageSize = CUPS(ppdFindOption)(description, "PageSize");
    const std::optional<Paper> paper =
        pageSize ? paperNamed(QString::fromUtf8(pageSize->defchoice)) : std::nullopt;
    CUPS(ppdClose)(description);
    return paper;
}
#pragma GCC diagnostic pop

// Whether the printer offers the paper: a standard one by its name among the printer's papers,
// one of one's own sizes within the range that stands among them (custom_min_..., custom_max_...).
bool offers(cups_dest_t *dest, const Paper &paper)
{
    return askPrinter(dest, [dest, &paper](cups_dinfo_t *info) {
        ipp_attribute_t *media =
            CUPS(cupsFindDestSupported)(CUPS_HTTP_DEFAULT, dest, info, "media");
        // In hundredths of a millimetre.
        std::optional<QSize> smallest;
        std::optional<QSize> largest;
        for (int i = 0; i < CUPS(ippGetCount)(media); ++i) {
            const char *name = CUPS(ippGetString)(media, i, nullptr);
            const pwg_media_t *size = CUPS(pwgMediaForPWG)(name);
            if (!size)
                continue;
            if (qstrncmp(name, "custom_min_", 11) == 0)
                smallest = QSize(size->width, size->length);
            else if (qstrncmp(name, "custom_max_", 11) == 0)
                largest = QSize(size->width, size->length);
            else if (paper.code != userPaperCode && paperOf(size).code == paper.code)
                return true;
        }
        if (paper.code != userPaperCode || !smallest || !largest)
            return false;
        const QSize wanted(paper.width * 10, paper.length * 10);
        return wanted.width() >= smallest->width() && wanted.width() <= largest->width()
               && wanted.height() >= smallest->height() && wanted.height() <= largest->height();
    });
}

} // namespace

std::optional<QStringList> printerNames()
{
    const Destinations destinations;
    if (!destinations.answered())
        return std::nullopt;
    QStringList names;
    for (const cups_dest_t &dest : destinations.all()) {
        if (!dest.instance)
            names << QString::fromUtf8(dest.name);
    }
    return names;
}

std::optional<QString> defaultPrinter()
{
    const Destinations destinations;
    for (const cups_dest_t &dest : destinations.all()) {
        if (dest.is_default)
            return QString::fromUtf8(dest.name);
    }
    return std::nullopt;
}

int setDefaultPrinter(const QString &name)
{
    const Destinations destinations;
    if (!destinations.answered())
        return -1;
    cups_dest_t *chosen = destinations.find(name);
    if (!chosen)
        return -2;
    for (cups_dest_t &dest : destinations.all())
        dest.is_default = &dest == chosen;
    return destinations.save() ? 1 : -1;
}

std::optional<PrinterFacts> printerFacts(const QString &name)
{
    const Destinations destinations;
    const cups_dest_t *dest = destinations.find(name);
    if (!dest)
        return std::nullopt;
    return PrinterFacts{option(dest, "printer-make-and-model"), option(dest, "device-uri"),
                        option(dest, "printer-info"), option(dest, "printer-state").toInt()};
}

std::optional<Paper> printerPaper(const QString &name)
{
    const Destinations destinations;
    cups_dest_t *dest = destinations.find(name);
    if (!dest)
        return std::nullopt;
    for (const char *own : {"PageSize", "media"}) {
        if (const QString paper = option(dest, own); !paper.isEmpty())
            return paperNamed(paper);
    }
    const std::optional<Paper> serverPaper =
        askPrinter(dest, [dest](cups_dinfo_t *info) -> std::optional<Paper> {
            ipp_attribute_t *media =
                CUPS(cupsFindDestDefault)(CUPS_HTTP_DEFAULT, dest, info, "media");
            if (!media)
                return std::nullopt;
            return paperNamed(QString::fromUtf8(CUPS(ippGetString)(media, 0, nullptr)));
        });
    return serverPaper ? serverPaper : descriptionPaper(dest);
}

bool setPrinterPaper(const QString &name, const Paper &paper)
{
    const Destinations destinations;
    cups_dest_t *dest = destinations.find(name);
    if (!dest || !offers(dest, paper))
        return false;
    // The printer's description and the job both know the paper by this option.
    dest->num_options = CUPS(cupsRemoveOption)("media", dest->num_options, &dest->options);
    setOption(dest, "PageSize", pageSizeName(paper));
    return destinations.save();
}

std::optional<int> printerOrientation(const QString &name)
{
    const Destinations destinations;
    const cups_dest_t *dest = destinations.find(name);
    if (!dest)
        return std::nullopt;
    // IPP counts 3 portrait and 4 landscape.
    return option(dest, "orientation-requested") == "4" ? 2 : 1;
}

bool setPrinterOrientation(const QString &name, int orientation)
{
    const Destinations destinations;
    cups_dest_t *dest = destinations.find(name);
    if (!dest)
        return false;
    setOption(dest, "orientation-requested", orientation == 2 ? "4" : "3");
    return destinations.save();
}

Paper paperOfSize(int width, int length)
{
    return paperOf(CUPS(pwgMediaForSize)(width * 10, length * 10));
}
