#include "shell/TFormHis.h"

#include "msgbox/ChoiceBox.h"
#include "msgbox/InfoBox.h"
#include "msgbox/ProgramNotices.h"
#include "session/DataSets.h"
#include "session/ProgramState.h"
#include "shell/HelpWindow.h"

#include <QButtonGroup>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

struct Kind {
    const char* name;
    const char* caption;
    Declaration declaration;
};

const Kind kKinds[] = {
    {"rbPit28", "PIT-28", Declaration::PIT28},    {"rbPit36", "PIT-36", Declaration::PIT36},
    {"rbPit36L", "PIT-36L", Declaration::PIT36L}, {"rbPit37", "PIT-37", Declaration::PIT37},
    {"rbPit38", "PIT-38", Declaration::PIT38},    {"rbPit40", "PIT-40", Declaration::PIT40},
};

const char* const kTaxation[][2] = {
    {"rb6a", "1. indywidualnie "},
    {"rb6b", "2. wspólnie z małżonkiem, zgodnie z wnioskiem, o którym mowa w art.6 ust.2 ustawy"},
    {"rb6c", "3. wspólnie z małżonkiem, zgodnie z wnioskiem, o którym mowa w art.6a ust.1 "
             "ustawy"},
    {"rb6d", "4. w sposób przewidziany dla osób samotnie wychowujących dzieci "},
};

} // namespace

TFormHis::TFormHis(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FormHis"));
    setWindowTitle(QStringLiteral("Witamy w programie Velunor 2006"));
    setFixedSize(501, 438);
    // Modal to the main window only: the help that its "?" buttons open stays usable.
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildNewSetGroup());
    layout->addWidget(buildOpenGroup(), 1);

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    remove_ = new QPushButton(QStringLiteral("&Usuń"), this);
    remove_->setObjectName(QStringLiteral("btnUsun"));
    auto* cancel = new QPushButton(QStringLiteral("&Anuluj"), this);
    cancel->setObjectName(QStringLiteral("btnAnuluj"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {ok, remove_, cancel})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &TFormHis::ok);
    connect(remove_, &QPushButton::clicked, this, &TFormHis::removeSelected);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    updatePanel();
}

QWidget* TFormHis::buildNewSetGroup() {
    auto* group = new QGroupBox(QStringLiteral("Nowy zestaw"), this);
    auto* layout = new QVBoxLayout(group);
    auto* grid = new QGridLayout;
    auto* choices = new QButtonGroup(this);
    for (const Kind& kind : kKinds) {
        auto* row = new QHBoxLayout;
        auto* radio = new QRadioButton(QString::fromUtf8(kind.caption), group);
        radio->setObjectName(QString::fromLatin1(kind.name));
        auto* help = new QToolButton(group);
        help->setObjectName(QString::fromLatin1(kind.name) + "Help");
        help->setText(QStringLiteral("?"));
        help->setToolTip(radio->text());
        connect(help, &QToolButton::clicked, this,
                [topic = radio->text()] { HelpWindow::showTopic(topic); });
        connect(radio, &QRadioButton::clicked, this, &TFormHis::updatePanel);
        choices->addButton(radio);
        kinds_.append(radio);
        row->addWidget(help);
        row->addWidget(radio, 1);
        const int i = static_cast<int>(kinds_.size()) - 1;
        grid->addLayout(row, i % 3, i / 3);
    }
    kinds_[1]->setChecked(true);

    panel1_ = new QGroupBox(QStringLiteral("Wybór sposobu opodatkowania"), group);
    panel1_->setObjectName(QStringLiteral("Panel1"));
    // Hidden, it keeps its room, so the list of sets does not move under a double click.
    QSizePolicy keepRoom = panel1_->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    panel1_->setSizePolicy(keepRoom);
    auto* panelLayout = new QVBoxLayout(panel1_);
    panelLayout->setContentsMargins(4, 2, 2, 2);
    auto* methods = new QButtonGroup(this);
    for (const auto& [name, caption] : kTaxation) {
        auto* radio = new QRadioButton(QString::fromUtf8(caption), panel1_);
        radio->setObjectName(QString::fromLatin1(name));
        QFont small = radio->font();
        small.setPointSizeF(small.pointSizeF() * 0.78);
        radio->setFont(small);
        methods->addButton(radio);
        taxation_.append(radio);
        panelLayout->addWidget(radio);
    }
    layout->addLayout(grid);
    layout->addWidget(panel1_);
    return group;
}

QWidget* TFormHis::buildOpenGroup() {
    auto* group = new QGroupBox(QStringLiteral("Otwórz zestaw"), this);
    auto* layout = new QVBoxLayout(group);
    rbOpen_ = new QRadioButton(QStringLiteral("Otwórz istniejący zestaw"), group);
    rbOpen_->setObjectName(QStringLiteral("rbOpen"));
    kinds_.first()->group()->addButton(rbOpen_);
    lb1_ = new QListWidget(group);
    lb1_->setObjectName(QStringLiteral("LB1"));
    // The dialog keeps its size: a note under the list takes its room from the list, never from
    // the ways of taxation above.
    lb1_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    skipped_ = new QLabel(group);
    skipped_->setObjectName(QStringLiteral("SkippedSets"));
    skipped_->setWordWrap(true);
    skipped_->hide();
    layout->addWidget(rbOpen_);
    layout->addWidget(lb1_);
    layout->addWidget(skipped_);
    connect(rbOpen_, &QRadioButton::clicked, this, &TFormHis::updatePanel);
    connect(lb1_, &QListWidget::itemClicked, this, [this] {
        rbOpen_->setChecked(true);
        updatePanel();
    });
    connect(lb1_, &QListWidget::itemDoubleClicked, this, &TFormHis::ok);
    // A set chosen with the arrow keys is the one to open, as one clicked is.
    connect(lb1_, &QListWidget::itemSelectionChanged, this, [this] {
        if (lb1_->hasFocus() && !lb1_->selectedItems().isEmpty()) {
            rbOpen_->setChecked(true);
            updatePanel();
        }
    });
    return group;
}

void TFormHis::updatePanel() {
    panel1_->setVisible(kinds_[1]->isChecked() || kinds_[3]->isChecked());
}

void TFormHis::showEvent(QShowEvent* event) {
    rebuildList();
    QDialog::showEvent(event);
    // In the middle of the screen, also at the first start, while the main window is still
    // taking its place.
    const QRect screen = this->screen()->availableGeometry();
    move(screen.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
}

void TFormHis::rebuildList() {
    lb1_->clear();
    numbers_.clear();
    const SavedSets saved = ListSavedSets();
    for (const SavedSet& set : saved.sets) {
        numbers_.append(set.number);
        lb1_->addItem(QString::fromStdString(set.label));
    }
    remove_->setEnabled(lb1_->count() > 0);
    QStringList notes;
    for (const std::string& note : saved.skipped)
        notes << QString::fromStdString(note);
    skipped_->setText(QStringLiteral("Pominięto pliki, które nie są zestawami danych: ") +
                      notes.join(QStringLiteral("; ")));
    skipped_->setVisible(!notes.isEmpty());
}

void TFormHis::ok() {
    // Enter in the list of sets opens the set the keys stand on.
    if (lb1_->hasFocus() && lb1_->currentItem()) {
        lb1_->currentItem()->setSelected(true);
        rbOpen_->setChecked(true);
    }
    if (rbOpen_->isChecked())
        openSelected();
    else
        createSet();
}

void TFormHis::openSelected() {
    const int row = lb1_->currentRow();
    if (row < 0 || !lb1_->currentItem()->isSelected())
        return;
    if (IsOpenSet(numbers_[row])) {
        reject();
        return;
    }
    if (const Outcome opened = OpenDataSet(numbers_[row]); !opened) {
        InfoBox(QString::fromStdString(opened.why())); // the dialog stays open
        rebuildList();
        return;
    }
    accept();
}

void TFormHis::createSet() {
    int choice = 0;
    for (int i = 0; i < taxation_.size(); ++i)
        if (taxation_[i]->isChecked())
            choice = i + 1;
    for (int i = 0; i < 6; ++i) {
        if (!kinds_[i]->isChecked())
            continue;
        if (const Outcome created = CreateDataSet(kKinds[i].declaration, choice); !created) {
            // shown as any other error of the program; the dialog stays open
            ProgramNotices().handleException(std::runtime_error(created.why()));
            return;
        }
        accept();
        return;
    }
}

void TFormHis::removeSelected() {
    const int row = lb1_->currentRow();
    if (row < 0 || !lb1_->currentItem()->isSelected())
        return;
    const int answer = ChoiceBox(QStringLiteral("Czy na pewno chcesz usunąć zestaw %1\r\nz "
                                                "wszystkimi zapisanymi formularzami?")
                                     .arg(QString::fromStdString(SavedSetLabel(numbers_[row]))),
                                 QStringLiteral("&TAK"), QStringLiteral("&NIE"), QString(),
                                 QStringLiteral("Informacja"), 2);
    if (answer != 1)
        return;
    if (const Outcome deleted = DeleteDataSet(numbers_[row]); !deleted) {
        InfoBox(QString::fromStdString(deleted.why()));
        return;
    }
    rebuildList();
}

void TFormHis::done(int result) {
    QDialog::done(result);
    if (QString::fromStdString(CurrentSetFile).trimmed().isEmpty())
        emit terminationRequested();
}
