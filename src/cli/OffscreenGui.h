#pragma once

#include <QGuiApplication>

#include <memory>

// What drawing and measuring text need without a display: an offscreen QGuiApplication (fonts
// come from fontconfig all the same), with Qt's notes about the environment kept out of stderr,
// since velcli says only what it has to say.
class OffscreenGui {
public:
    OffscreenGui();

private:
    int argc_ = 1;
    char name_[7] = "velcli";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> application_;
};
