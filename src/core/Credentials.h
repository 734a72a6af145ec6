#pragma once

#include <QString>

// The saved-credentials codec of the "Settings" value and the "-U" command line.
// Each text is taken as UTF-8 bytes, each byte combined with a one-byte key and written as two upper-case
// hexadecimal digits; pure ASCII thus gives one pair per character. The key makes the separator "4B4C"
// decode to two control characters, so it can only stand between the user name and the password.

QString EncodeText(const QString &text);
// EncodeText(user name) + "4B4C" + EncodeText(password).
QString EncodeCredentials(const QString &userName, const QString &password);
// Part 1 (user name) or 2 (password) of a stored text; any other part number gives an empty text.
QString DecodeCredential(const QString &stored, int part);

// The restart hands the encoded credentials to the new instance in this environment variable, which only
// processes of the same user can read (a command line is visible to every local user).
constexpr char RestartCredentialsVariable[] = "QUENVAR_CLOUD_CREDENTIALS";
// The encoded credentials a restart handed over, removed from the environment so that no program started
// later inherits them; empty when there are none.
QString TakeRestartCredentials();
