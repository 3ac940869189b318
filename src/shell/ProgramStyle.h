#pragma once

#include <QProxyStyle>

// The desktop's style with the program's tool tips: shown at once, kept up for 30 seconds.
class ProgramStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};
