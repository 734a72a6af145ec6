#pragma once

#include <QString>

#include <stdexcept>

// A call on the remote desktop control that it cannot carry out (the control's failing result code).
class TRdpControlError : public std::runtime_error
{
public:
    explicit TRdpControlError(const QString &message)
        : std::runtime_error(message.toStdString())
    {}
};
