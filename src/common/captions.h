#pragma once

// Texts and colours that several windows share.

#include <QColor>

inline constexpr char noticeTitle[] = "提示";
inline constexpr char errorTitle[] = "错误";
inline constexpr char saveFailedText[] = "保存失败!";

inline constexpr char printCaption[] = "打       印(&P)";
inline constexpr char previewCaption[] = "打印预览(&V)";
inline constexpr char closeCaption[] = "关        闭(&E)";

inline constexpr QColor hintColor(128, 0, 0);
