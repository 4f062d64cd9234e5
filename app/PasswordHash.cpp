#include "app/PasswordHash.h"

#include <QRandomGenerator>
#include <QStringList>

#include <array>
#include <cstdint>
#include <cstring>

namespace {

const QString tag = QStringLiteral("pbkdf2-sha256");

int g_iterations = PasswordHash::Iterations;

// SHA-256 with the state exposed, so that HMAC's two padded keys are compressed once and each
// PBKDF2 round costs two compressions. A general digest per round would cost four plus its
// allocations, which at the work factor above means seconds per login.
using State = std::array<std::uint32_t, 8>;

constexpr State initialState
    = { 0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19 };

constexpr std::uint32_t roundConstants[64] = { 0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1,
    0x923f82a4, 0xab1c5ed5, 0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7,
    0xc19bf174, 0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967, 0x27b70a85,
    0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85, 0xa2bfe8a1, 0xa81a664b,
    0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116, 0x1e376c08, 0x2748774c,
    0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3, 0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208,
    0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2 };

inline std::uint32_t rotr(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

// One 64-byte block given as sixteen big-endian words.
void compress(State& h, const std::uint32_t block[16])
{
    std::uint32_t w[64];
    std::memcpy(w, block, 16 * sizeof(std::uint32_t));
    for (int i = 16; i < 64; ++i) {
        const std::uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], k = h[7];
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t t1
            = k + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + roundConstants[i] + w[i];
        const std::uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        k = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    h[0] += a;
    h[1] += b;
    h[2] += c;
    h[3] += d;
    h[4] += e;
    h[5] += f;
    h[6] += g;
    h[7] += k;
}

void compressBytes(State& h, const unsigned char* bytes)
{
    std::uint32_t block[16];
    for (int i = 0; i < 16; ++i)
        block[i] = (std::uint32_t(bytes[4 * i]) << 24) | (std::uint32_t(bytes[4 * i + 1]) << 16)
            | (std::uint32_t(bytes[4 * i + 2]) << 8) | std::uint32_t(bytes[4 * i + 3]);
    compress(h, block);
}

// SHA-256 of a whole message, starting from `start` after `prefixBytes` already compressed.
State digest(State h, quint64 prefixBytes, const QByteArray& message)
{
    QByteArray m = message;
    const quint64 bits = (prefixBytes + quint64(message.size())) * 8;
    m.append(char(0x80));
    while (m.size() % 64 != 56)
        m.append(char(0));
    for (int i = 7; i >= 0; --i)
        m.append(char((bits >> (8 * i)) & 0xff));
    for (qsizetype at = 0; at < m.size(); at += 64)
        compressBytes(h, reinterpret_cast<const unsigned char*>(m.constData() + at));
    return h;
}

QByteArray toBytes(const State& h)
{
    QByteArray out(32, '\0');
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 4; ++j)
            out[4 * i + j] = char((h[i] >> (24 - 8 * j)) & 0xff);
    return out;
}

// Same time whatever the first differing byte.
bool equalBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    return PasswordHash::pbkdf2Sha256(PasswordHash::normalised(password).toUtf8(), salt, iterations);
}

}

QByteArray PasswordHash::pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations)
{
    // HMAC key: longer than a block it is hashed first; padded with zeros to a block.
    QByteArray key = password.size() > 64 ? toBytes(digest(initialState, 0, password)) : password;
    key.resize(64, '\0');
    QByteArray innerPad(64, '\0');
    QByteArray outerPad(64, '\0');
    for (int i = 0; i < 64; ++i) {
        innerPad[i] = char(key[i] ^ 0x36);
        outerPad[i] = char(key[i] ^ 0x5c);
    }
    State inner = initialState;
    State outer = initialState;
    compressBytes(inner, reinterpret_cast<const unsigned char*>(innerPad.constData()));
    compressBytes(outer, reinterpret_cast<const unsigned char*>(outerPad.constData()));

    // U1 = HMAC(password, salt || 00000001)
    QByteArray first = salt;
    first.append(QByteArray::fromHex("00000001"));
    State u = digest(outer, 64, toBytes(digest(inner, 64, first)));
    State result = u;

    // Each further U = HMAC(password, previous U): the 32-byte message after a padded key is one
    // block with fixed padding for the 96 bytes hashed in all.
    std::uint32_t block[16] = {};
    block[8] = 0x80000000u;
    block[15] = (64 + 32) * 8;
    for (int round = 1; round < iterations; ++round) {
        std::memcpy(block, u.data(), 8 * sizeof(std::uint32_t));
        State h = inner;
        compress(h, block);
        std::memcpy(block, h.data(), 8 * sizeof(std::uint32_t));
        u = outer;
        compress(u, block);
        for (int i = 0; i < 8; ++i)
            result[i] ^= u[i];
    }
    return toBytes(result);
}

QString PasswordHash::normalised(const QString& password) { return password.trimmed(); }

int PasswordHash::iterations() { return g_iterations; }

QString PasswordHash::hash(const QString& password)
{
    QByteArray salt(16, '\0');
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
        return count < g_iterations ? AcceptedOutdated : Accepted;
    }
    // No password: an empty box, or one of blanks only (what setting such a password gives).
    if (stored.isEmpty())
        return normalised(typed).isEmpty() ? AcceptedPlain : Refused;
    // A plain value from an older installation: exact, letter case included.
    return stored == typed ? AcceptedPlain : Refused;
}

PasswordHash::TestIterations::TestIterations(int count)
    : m_previous(g_iterations)
{
    g_iterations = count < 1 ? 1 : count;
}

PasswordHash::TestIterations::~TestIterations() { g_iterations = m_previous; }
