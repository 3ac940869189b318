#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Runs `act` on the next modal dialog once it is up; `act` must close it.
inline void OnNextModal(const std::function<void(QWidget*)>& act) {
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [act, poll] {
        if (QWidget* modal = QApplication::activeModalWidget())
            act(modal);
        else
            QTimer::singleShot(10, *poll);
    };
    QTimer::singleShot(0, *poll);
}

// A left click near the top-left corner of the named child, as a person clicks a button.
inline void Click(QWidget* parent, const char* name) {
    auto* widget = parent->findChild<QWidget*>(QString::fromLatin1(name));
    QVERIFY2(widget, name);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, 4));
}
