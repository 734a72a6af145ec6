#include "app/TMainState.h"

#include "app/TClassListWidget.h"
#include "app/TMainComponents.h"

#include <QTimer>

TMainState::TMainState(TMainComponents &components)
    : c(components)
{}

void TMainState::SetLoggedOn(bool value)
{
    if (fLoggedOn && !value) {
        c.ListBoxClasses->Clear();
    } else if (c.ListBoxClasses->count() > 0) {
        c.ListBoxClasses->setCurrentRow(0);
    }
    fLoggedOn = value;
}

void TMainState::SetConnecting(bool value)
{
    fConnecting = value;
    fLoginCompleted = false;
    if (value)
        c.Timer2->start();
    else
        c.Timer2->stop();
}

void TMainState::SetConnected(bool value)
{
    fConnected = value;
    if (!value)
        fLoginCompleted = false;
}

bool TMainState::LoginCompleted() const
{
    return LoginCompletedAt(DateTimeValue::Now());
}

bool TMainState::LoginCompletedAt(TDateTime now) const
{
    constexpr TDateTime TenSeconds = 10.0 / (24.0 * 60.0 * 60.0);
    return fLoginCompleted && now - fLoginCompletedTime > TenSeconds;
}
