#pragma once

#include <QWidget>

inline constexpr QColor toolBarShadow(128, 128, 128);

// The strip under the tool-bar buttons: etched top and bottom edges and a grip.
class uo_toolbar : public QWidget
{
    Q_OBJECT

public:
    explicit uo_toolbar(QWidget *parent);
};
