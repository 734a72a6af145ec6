#include "TRemoteDesktopControlFactory.h"

#include "TFakeRemoteDesktopControl.h"
#include "TFreeRdpControl.h"

namespace {

TRemoteDesktopControlFactory::TCreator &Creator()
{
    static TRemoteDesktopControlFactory::TCreator creator;
    return creator;
}

} // namespace

TRemoteDesktopControl *TRemoteDesktopControlFactory::Create(QWidget *parent)
{
    if (Creator())
        return Creator()(parent);
    return new TFreeRdpControl(parent);
}

void TRemoteDesktopControlFactory::SetCreator(TCreator creator)
{
    Creator() = std::move(creator);
}

void TRemoteDesktopControlFactory::InstallFake()
{
    SetCreator([](QWidget *parent) { return new TFakeRemoteDesktopControl(parent); });
}

void TRemoteDesktopControlFactory::WarmUp()
{
    TFreeRdpControl::WarmUp();
}
