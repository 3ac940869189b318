#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Runs `act` on the next modal dialog once it is up; `act` must close it. A dialog that does not
// come up within `deadlineMs` fails the running test rather than leaving it waiting.
inline void OnNextModal(const std::function<void(QWidget*)>& act, int deadlineMs = 10000) {
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [act, poll, deadline = QDeadlineTimer(deadlineMs)] {
        if (QWidget* modal = QApplication::activeModalWidget())
            act(modal);
        else if (!deadline.hasExpired())
            QTimer::singleShot(10, *poll);
        else if (QTest::currentTestFunction())
            QTest::qFail("no modal dialog came up in time", __FILE__, __LINE__);
        else
            qFatal("no modal dialog came up in time");
    };
    QTimer::singleShot(0, *poll);
}

// A left click near the top-left corner of the named child, as a person clicks a button.
inline void Click(QWidget* parent, const char* name) {
    auto* widget = parent->findChild<QWidget*>(QString::fromLatin1(name));
    QVERIFY2(widget, name);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, 4));
}
