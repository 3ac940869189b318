#include "printing/TFormPrePrint.h"

#include "printing/PrintPlan.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* const kMainForms[][2] = {
    {"PIT-28", "PIT-37"}, {"PIT-36", "PIT-38"}, {"PIT-36L", "PIT-40"}};
const char* const kAttachments[][2] = {{"PIT/B", "PIT/X podatnik"}, {"PIT/D", "PIT/X małżonek"},
                                       {"PIT/M podatnik", "PIT/Z"}, {"PIT/M małżonek", "PIT-2K"},
                                       {"PIT/O", "PIT-28/A"},       {"PIT/ZG", "PIT-28/B"}};

} // namespace

TFormPrePrint::TFormPrePrint(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FormPrePrint"));
    setWindowTitle(QStringLiteral("Wybierz formularze"));
    auto* layout = new QVBoxLayout(this);
    // As large as its captions need, whatever the fonts: no caption is cut.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto addGroup = [this, layout](const QString& title, const auto& rows) {
        auto* group = new QGroupBox(title, this);
        auto* grid = new QGridLayout(group);
        int row = 0;
        for (const auto& pair : rows) {
            for (int column = 0; column < 2; ++column) {
                auto* box = new QCheckBox(QString::fromUtf8(pair[column]), group);
                boxes_.append(box);
                grid->addWidget(box, row, column);
            }
            ++row;
        }
        layout->addWidget(group);
    };
    addGroup(QStringLiteral("Formularze główne"), kMainForms);
    addGroup(QStringLiteral("Załączniki"), kAttachments);
    auto* print = new QPushButton(QStringLiteral("&Drukuj"), this);
    print->setObjectName(QStringLiteral("btnDrukuj"));
    auto* cancel = new QPushButton(QStringLiteral("&Anuluj"), this);
    cancel->setObjectName(QStringLiteral("btnAnuluj"));
    connect(print, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* footer = new QHBoxLayout;
    footer->addStretch();
    footer->addWidget(print);
    footer->addWidget(cancel);
    layout->addLayout(footer);
}

QCheckBox* TFormPrePrint::box(const QString& caption) const {
    for (QCheckBox* box : boxes_)
        if (box->text() == caption)
            return box;
    return nullptr;
}

std::vector<std::string> TFormPrePrint::tickedBoxes() const {
    std::vector<std::string> ticked;
    for (const QCheckBox* box : boxes_)
        if (box->isChecked())
            ticked.push_back(box->text().toStdString());
    return ticked;
}

// Each box takes part when its form may be in the set (the spouse's copies under joint
// taxation only) and starts ticked when the set holds the form.
void TFormPrePrint::showEvent(QShowEvent* event) {
    const std::vector<std::string> ticked = BoxesTickedAtStart();
    for (const PrintBox& form : PrintBoxes()) {
        QCheckBox* box = this->box(QString::fromStdString(form.caption));
        box->setEnabled(PrintBoxEnabled(form));
        box->setChecked(std::ranges::count(ticked, form.caption) > 0);
    }
    QDialog::showEvent(event);
}
