/*
 * Makes and checks stored password values. hash and check both derive the key through
 * pbkdf2Sha256; check takes salt and count from the stored text, so older hashes still verify
 * after the work factor changes. The current factor is one process-wide variable, which
 * TestIterations replaces for its lifetime.
 */
#include "app/PasswordHash.h"

#include <QRandomGenerator>
#include <QStringList>

#include <openssl/evp.h>

#include <stdexcept>

namespace {

const QString tag = QStringLiteral("pbkdf2-sha256");

int g_iterations = PasswordHash::Iterations;

// Same time whatever the first differing byte.
bool equalBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // Collects the differing bits of all bytes without leaving the loop early; it stays 0 only
    // when every pair is equal.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    return PasswordHash::pbkdf2Sha256(password.toUtf8(), salt, iterations);
}

}

QByteArray PasswordHash::pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations)
{
    QByteArray key(32, '\0');
    const int ok = PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
        reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()), iterations, EVP_sha256(),
        int(key.size()), reinterpret_cast<unsigned char*>(key.data()));
    // OpenSSL returns 1 on success; throwing keeps an all-zero buffer from being used as a key.
    if (ok != 1)
        throw std::runtime_error("The password could not be hashed.");
    return key;
}

QString PasswordHash::normalised(const QString& password) { return password.trimmed(); }

int PasswordHash::iterations() { return g_iterations; }

QString PasswordHash::hash(const QString& password)
{
    QByteArray salt(16, '\0');
    // Fills the 16 bytes as four 32-bit words from the system generator, so equal passwords get
    // different stored values.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), salt.size() / 4);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(tag)
        .arg(g_iterations)
        .arg(
            QString::fromLatin1(salt.toBase64()), QString::fromLatin1(derive(password, salt, g_iterations).toBase64()));
}

bool PasswordHash::isHashed(const QString& stored)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    // Base64 has no $ sign, so a value made by hash splits into exactly four parts. toInt gives 0
    // for text that is no number, which fails the test.
    return parts.size() == 4 && parts[0] == tag && parts[1].toInt() > 0;
}

PasswordHash::Result PasswordHash::check(const QString& stored, const QString& typed)
{
    if (isHashed(stored)) {
        const QStringList parts = stored.split(QLatin1Char('$'));
        const int count = parts[1].toInt();
        const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
        const QByteArray key = QByteArray::fromBase64(parts[3].toLatin1());
        if (!equalBytes(derive(typed, salt, count), key))
            return Refused;
        // With the factor at 600000, a match stored with 100000 iterations gives AcceptedOutdated.
        return count < g_iterations ? AcceptedOutdated : Accepted;
    }
    // No password: only an empty box matches.
    if (stored.isEmpty())
        return typed.isEmpty() ? AcceptedPlain : Refused;
    // A plain value from an older installation: exact, letter case included.
    return stored == typed ? AcceptedPlain : Refused;
}

PasswordHash::TestIterations::TestIterations(int count)
    : m_previous(g_iterations)
{
    // Counts below 1 become 1, since isHashed rejects a stored count of 0.
    g_iterations = count < 1 ? 1 : count;
}

PasswordHash::TestIterations::~TestIterations() { g_iterations = m_previous; }
