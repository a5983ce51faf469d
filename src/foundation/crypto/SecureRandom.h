#pragma once

#include <QByteArray>
#include <QtGlobal>

// Draws from the cryptographic random generator (OpenSSL's).

// `count` random bytes. Stops the process if the generator fails: a key made of
// predictable bytes must never leave this function.
QByteArray secureRandomBytes(int count);

// One uniformly distributed unsigned 32-bit value, for uids and codes. Falls
// back to the operating system's generator if OpenSSL's fails.
quint32 secureRandom32();
