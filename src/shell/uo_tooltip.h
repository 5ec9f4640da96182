#pragma once

#include <QLabel>

// A pale-yellow tip box that sizes itself to its text. Its host places and shows it.
class uo_tooltip : public QWidget
{
    Q_OBJECT

public:
    explicit uo_tooltip(QWidget *parent);

    // In window units; a width of 0 or less changes nothing.
    void of_width(int ai_width);
    // A null text changes nothing.
    void of_settext(const QString &ai_text);

    QLabel *st_1;
};
