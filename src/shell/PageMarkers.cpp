#include "shell/PageMarkers.h"

#include "calc/WarnedFields.h"
#include "formengine/TKVBEditField.h"
#include "pages/PageWindow.h"
#include "pages/SheetView.h"
#include "shell/Balloon.h"
#include "transfers/RuleEvaluation.h"

#include <QToolButton>

namespace {

class RulePageOf : public RulePage {
public:
    explicit RulePageOf(const PageWindow& window)
        : window_(window) {}
    std::string windowName() const override { return window_.objectName().toStdString(); }
    bool hasField(std::string_view field) const override {
        return window_.findField(field) != nullptr;
    }
    bool fieldAvailable(std::string_view field) const override {
        return window_.isAvailable(field);
    }

private:
    const PageWindow& window_;
};

QPoint markerPlace(const TKVBEditField& field, int offset) {
    const SheetRect r = field.SheetBounds();
    return {r.left + offset, r.top - 20};
}

// A clicked hint marker shrinks to 10 x 10 in its bottom-right corner.
void shrink(QToolButton* marker) {
    if (marker->width() > 10)
        marker->setGeometry(marker->geometry().right() - 9, marker->geometry().bottom() - 9, 10,
                            10);
}

Balloon* balloonOf(PageWindow& window) {
    auto* balloon = window.sheet()->findChild<Balloon*>();
    return balloon ? balloon : new Balloon(window.sheet());
}

// A transfer whose target holds another amount than the attachment: the marker stands out and
// its tool tip names both amounts.
void markDiffering(QToolButton* marker, const std::string& differs) {
    marker->setStyleSheet(
        QStringLiteral("QToolButton { color: white; background-color: #d05a00; }"));
    marker->setToolTip(QStringLiteral("Przeniesienie - kwota nieaktualna: ") +
                       QString::fromStdString(differs) +
                       QStringLiteral(". Kliknij, aby przenieść aktualną kwotę."));
}

void addRuleMarker(PageWindow& window, const RuleMarker& rule,
                   const std::function<void(const Transfer&)>& applyTransfer) {
    const TKVBEditField* field = window.findField(rule.field);
    QToolButton* marker =
        window.addMarker(MarkerTag::Rule, QStringLiteral("i"), Qt::blue, markerPlace(*field, 30),
                         QString::fromStdString(rule.toolTip()));
    marker->setProperty("amountDiffers", !rule.differs.empty());
    if (!rule.differs.empty())
        markDiffering(marker, rule.differs);
    QObject::connect(marker, &QToolButton::clicked, marker, [&window, marker, rule, applyTransfer] {
        shrink(marker);
        std::function<void()> apply;
        if (rule.transfer)
            apply = [applyTransfer, transfer = *rule.transfer] { applyTransfer(transfer); };
        balloonOf(window)->showAt(marker->geometry().bottomRight(),
                                  QString::fromStdString(rule.balloon.title),
                                  QString::fromStdString(rule.balloon.text), apply);
    });
}

} // namespace

void PlaceRuleMarkers(PageWindow& window,
                      const std::function<void(const Transfer&)>& applyTransfer) {
    window.replaceMarkers(MarkerTag::Rule, [&] {
        for (const RuleMarker& rule : EvaluateTransferRules(RulePageOf(window)))
            addRuleMarker(window, rule, applyTransfer);
    });
}

void PlaceWarningMarkers(PageWindow& window, const ValidationMessages& list,
                         const std::function<void()>& clicked) {
    const auto pageHasField = [&window](std::string_view name) { return window.hasField(name); };
    window.replaceMarkers(MarkerTag::Warning, [&] {
        for (const std::string& name : WarnedFields(list, pageHasField)) {
            const TKVBEditField* field = window.findField(name);
            QToolButton* marker =
                window.addMarker(MarkerTag::Warning, QStringLiteral("!"), Qt::red,
                                 markerPlace(*field, 10), QStringLiteral("Uwaga"));
            QObject::connect(marker, &QToolButton::clicked, marker, [marker, clicked] {
                clicked();
                marker->hide();
            });
        }
    });
}
