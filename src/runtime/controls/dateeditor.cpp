#include "runtime/controls/dateeditor.h"

#include "runtime/system/clock.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

// Typed characters go into the selected section, or on after the digits typed into one. The
// focus coming by Tab or Shift+Tab (or an access key) selects the first or the last section, and a
// click the one that it lands on. The focus coming back from a box, another window or sheet, or a
// pop-up finds the editor as the operator left it, so that the next digit goes where the last did.
class SectionEdit : public QDateTimeEdit
{
public:
    explicit SectionEdit(QWidget *parent)
        : QDateTimeEdit(parent)
    {
        lineEdit()->installEventFilter(this);
    }

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        const Qt::FocusReason reason = event->reason();
        const bool arrives = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                             || reason == Qt::ShortcutFocusReason || reason == Qt::MouseFocusReason;
        if (arrives || !m_left) {
            QDateTimeEdit::focusInEvent(event);
            return;
        }
        // Past the date editor's own handling, which would select the first section.
        QAbstractSpinBox::focusInEvent(event);
        if (*m_left != NoSection)
            setSelectedSection(*m_left);
    }

    // The line edit drops its selection when another control or sheet takes the focus.
    void focusOutEvent(QFocusEvent *event) override
    {
        m_left = lineEdit()->hasSelectedText() ? currentSection() : NoSection;
        QDateTimeEdit::focusOutEvent(event);
    }

    // Tab and Shift+Tab move the focus on, as on the desktop. The date editor would take them to
    // its next or previous section, as Ctrl+Right and Ctrl+Left still do.
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
            if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                QAbstractSpinBox::focusNextPrevChild(key->key() == Qt::Key_Tab
                                                     && !(key->modifiers() & Qt::ShiftModifier));
                return true;
            }
        }
        return QDateTimeEdit::event(event);
    }

    // The press has placed the cursor in the section that was clicked.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease)
            setSelectedSection(currentSection());
        return QDateTimeEdit::eventFilter(watched, event);
    }

private:
    // The section that was selected when the focus left, or none while digits were being typed;
    // unset until then.
    std::optional<Section> m_left;
};

// The locale's formats, without the weekday and the time zone, for which the field has no room.
QString styleFormat(int style)
{
    const QLocale locale;
    if ((style & DateEditor::TimeOfDay) == DateEditor::TimeOfDay)
        return locale.timeFormat(QLocale::LongFormat).remove(QRegularExpression(R"(\s*\bt\b\s*)"));
    if (style & DateEditor::LongDate) {
        return locale.dateFormat(QLocale::LongFormat)
            .remove(QRegularExpression(R"([,\s]*dddd[,\s]*)"));
    }
    return locale.dateFormat(QLocale::ShortFormat);
}

QString toQtFormat(const QString &format)
{
    static const QRegularExpression field(R"('[^']*'|d+|M+|y+|h+|H+|m+|s+|t+|.)");
    QString result;
    for (const QRegularExpressionMatch &match : field.globalMatch(format)) {
        const QString part = match.captured();
        const QChar letter = part.front();
        if (letter == 'y')
            result += part.size() <= 2 ? "yy" : "yyyy";
        else if (letter == 't')
            result += "AP";
        else if (QStringLiteral("dMhHms").contains(letter))
            result += part.left(letter == 'd' || letter == 'M' ? 4 : 2);
        else if (letter.isLetter())
            result += '\'' + part + '\'';
        else
            result += part;
    }
    return result;
}

} // namespace

DateEditor::DateEditor(QWidget *parent, int style, int controlId)
    : QWidget(parent)
    , m_style(style)
    , m_controlId(controlId)
    , m_edit(new SectionEdit(this))
    , m_value(Now())
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(2);
    if (style & ShowNone) {
        m_none = new QCheckBox(this);
        m_none->setChecked(true);
        connect(m_none, &QCheckBox::toggled, m_edit, &QWidget::setEnabled);
        layout->addWidget(m_none);
    }
    layout->addWidget(m_edit, 1);
    setFocusProxy(m_edit);

    m_edit->setCalendarPopup(!(style & UpDown));
    setFormat({});
    connect(m_edit, &QDateTimeEdit::dateTimeChanged, this, &DateEditor::takeShownParts);
    if (QCalendarWidget *calendar = m_edit->calendarWidget())
        calendar->window()->installEventFilter(this);
    // Kept also without a calendar, as the colours that one would take.
    m_calendarColors = {palette().color(QPalette::Window),
                        palette().color(QPalette::Text),
                        palette().color(QPalette::Highlight),
                        palette().color(QPalette::HighlightedText),
                        palette().color(QPalette::Base),
                        palette().color(QPalette::Disabled, QPalette::Text)};
}

QString DateEditor::text() const
{
    return m_edit->text();
}

QDateTime DateEditor::value() const
{
    return m_none && !m_none->isChecked() ? QDateTime() : m_value;
}

bool DateEditor::setValue(const QDateTime &value)
{
    if (value.isNull()) {
        if (m_none)
            m_none->setChecked(false);
        return m_none;
    }
    if (!value.isValid() || (m_minimum.isValid() && value < m_minimum)
        || (m_maximum.isValid() && value > m_maximum)) {
        return false;
    }
    m_value = value;
    m_edit->setDateTime(value);
    if (m_none)
        m_none->setChecked(true);
    return true;
}

void DateEditor::setRange(const QDateTime &minimum, const QDateTime &maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    if (minimum.isValid())
        m_edit->setMinimumDateTime(minimum);
    else
        m_edit->clearMinimumDateTime();
    if (maximum.isValid())
        m_edit->setMaximumDateTime(maximum);
    else
        m_edit->clearMaximumDateTime();
}

void DateEditor::setFormat(const QString &format)
{
    const QDateTime kept = m_value;
    m_edit->setDisplayFormat(format.isEmpty() ? styleFormat(m_style) : toQtFormat(format));
    m_value = kept;
    m_edit->setDateTime(kept);
    fitText();
}

void DateEditor::fitText()
{
    const int smallestLegible = 9;
    QFont shown = font();
    if (shown.pixelSize() < 0)
        return;
    m_edit->setFont(shown);
    while (m_edit->sizeHint().width() > m_edit->width() && shown.pixelSize() > smallestLegible) {
        shown.setPixelSize(shown.pixelSize() - 1);
        m_edit->setFont(shown);
    }
}

// The editor drops the time of day when it shows only the date, and the date when it shows only
// the time.
void DateEditor::takeShownParts(const QDateTime &edited)
{
    const QDateTimeEdit::Sections shown = m_edit->displayedSections();
    if (shown & QDateTimeEdit::DateSections_Mask)
        m_value.setDate(edited.date());
    if (shown & QDateTimeEdit::TimeSections_Mask)
        m_value.setTime(edited.time());
}

QColor DateEditor::calendarColor(int part) const
{
    return m_calendarColors.value(part);
}

QColor DateEditor::setCalendarColor(int part, const QColor &color)
{
    if (part < 0 || part >= m_calendarColors.size())
        return {};
    const QColor previous = std::exchange(m_calendarColors[part], color);
    applyCalendarColors();
    return previous;
}

void DateEditor::applyCalendarColors()
{
    QCalendarWidget *calendar = m_edit->calendarWidget();
    if (!calendar)
        return;
    QPalette palette = calendar->palette();
    palette.setColor(QPalette::Window, m_calendarColors[Background]);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, m_calendarColors[Text]);
        palette.setColor(group, QPalette::Highlight, m_calendarColors[TitleBackground]);
        palette.setColor(group, QPalette::HighlightedText, m_calendarColors[TitleText]);
    }
    palette.setColor(QPalette::Base, m_calendarColors[MonthBackground]);
    palette.setColor(QPalette::Disabled, QPalette::Text, m_calendarColors[TrailingText]);
    calendar->setPalette(palette);
}

// The editor has just placed its calendar under its left edge.
bool DateEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && (m_style & RightAlign)) {
        auto *popup = static_cast<QWidget *>(watched);
        popup->move(m_edit->mapToGlobal(QPoint(m_edit->width(), 0)).x() - popup->width(),
                    popup->y());
    }
    return false;
}
