#include "msgbox/DialogPresenter.h"

#include "msgbox/QtDialogPresenter.h"

namespace {

std::unique_ptr<DialogPresenter>& installedPresenter() {
    static std::unique_ptr<DialogPresenter> presenter;
    return presenter;
}

} // namespace

void SetDialogPresenter(std::unique_ptr<DialogPresenter> presenter) {
    installedPresenter() = std::move(presenter);
}

void RestoreDefaultDialogPresenter() {
    installedPresenter().reset();
}

DialogPresenter& CurrentDialogPresenter() {
    auto& presenter = installedPresenter();
    if (!presenter)
        presenter = std::make_unique<QtDialogPresenter>();
    return *presenter;
}
