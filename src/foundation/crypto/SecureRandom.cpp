#include "foundation/crypto/SecureRandom.h"

#include <QRandomGenerator>

#include <openssl/rand.h>

QByteArray secureRandomBytes(int count)
{
    if (count <= 0)
        return QByteArray();
    QByteArray bytes(count, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1)
        qFatal("The cryptographic random generator failed");
    return bytes;
}

quint32 secureRandom32()
{
    unsigned char raw[4];
    if (RAND_bytes(raw, sizeof raw) != 1)
        return QRandomGenerator::system()->generate();
    return quint32(raw[0]) | quint32(raw[1]) << 8 | quint32(raw[2]) << 16 | quint32(raw[3]) << 24;
}
