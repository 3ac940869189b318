#include "msgbox/MessagePresenter.h"

#include "msgbox/QtMessagePresenter.h"

namespace {

std::unique_ptr<MessagePresenter>& installedPresenter() {
    static std::unique_ptr<MessagePresenter> presenter;
    return presenter;
}

} // namespace

void SetMessagePresenter(std::unique_ptr<MessagePresenter> presenter) {
    installedPresenter() = std::move(presenter);
}

void RestoreDefaultMessagePresenter() {
    installedPresenter().reset();
}

MessagePresenter& CurrentMessagePresenter() {
    auto& presenter = installedPresenter();
    if (!presenter)
        presenter = std::make_unique<QtMessagePresenter>();
    return *presenter;
}
