#include "cli/OffscreenGui.h"

namespace {

void QuietQt(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

OffscreenGui::OffscreenGui() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietQt);
    application_ = std::make_unique<QGuiApplication>(argc_, argv_);
}
