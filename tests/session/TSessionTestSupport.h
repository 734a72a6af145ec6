#pragma once

#include "TWindowFixture.h"
#include "TWindowTestSupport.h"

#include "app/TClassListWidget.h"
#include "app/TQuenuCloudMain.h"
#include "core/TEventLog.h"
#include "rdp/TFakeRemoteDesktopControl.h"
#include "rdp/TRdpDisconnectReasons.h"
#include "rdp/TRemoteDesktopControlFactory.h"
#include "session/TSessionController.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// The window with the two running classes of fixtures/session_answer.xml, logged on, the scripted fake as its
// control and the session's clock fixed.
namespace TSessionTestSupport {

using namespace TWindowTestSupport;

// A moment inside the fixture's class times does not matter for the session; any fixed day count will do.
inline constexpr TDateTime Start = 46000.5;

inline std::unique_ptr<TQuenuCloudMain> LoggedOnWindow(QList<QPointer<QObject>> *logins)
{
    TRemoteDesktopControlFactory::InstallFake();
    auto window = NewWindow(logins);
    window->Components.LoginUser->setText(QStringLiteral(" JANE "));
    window->Components.LoginPassword->setText(QStringLiteral(" secret "));
    TWindowFixture::ApplyAnswer(
        *window, TWindowFixture::LoginAnswer(QStringLiteral("../../session/fixtures/session_answer.xml")));
    window->Session().Clock().SetNow(Start);
    return window;
}

inline TFakeRemoteDesktopControl *Fake(TQuenuCloudMain &window)
{
    return qobject_cast<TFakeRemoteDesktopControl *>(window.Session().RDPControl());
}

inline void SelectClass(TQuenuCloudMain &window, int row)
{
    window.Components.ListBoxClasses->setCurrentRow(row);
}

// A menu item of the class menu as the class menu makes it: an action with its tag.
inline std::unique_ptr<QAction> AccountItem(int tag)
{
    auto item = std::make_unique<QAction>(QStringLiteral("account"));
    item->setProperty("Tag", tag);
    return item;
}

inline int ShownPage(TQuenuCloudMain &window)
{
    return window.ShownPage();
}

inline int CountLines(TQuenuCloudMain &window, const QString &part)
{
    int n = 0;
    for (const QString &line : window.EventLog().Lines())
        n += line.contains(part) ? 1 : 0;
    return n;
}

inline QString StatusLine(TQuenuCloudMain &window)
{
    return window.Components.LabelBottomQuenvar->text();
}

// Runs the queued events of the control (its events are posted).
inline void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

} // namespace TSessionTestSupport
