#include "shell/ProgramStyle.h"

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
    if (hint == SH_ToolTip_WakeUpDelay)
        return 0;
    if (hint == SH_ToolTip_FallAsleepDelay)
        return 30000;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
