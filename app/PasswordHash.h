#pragma once
// Stored form of passwords: "pbkdf2-sha256$<iterations>$<salt>$<key>" (base64 salt and key),
// salted PBKDF2-HMAC-SHA256. A value without the tag is a plain password kept by an older
// installation; it is compared exactly and replaced by a hash after the next good login.

#include <QString>

class PasswordHash {
public:
    static constexpr int Iterations = 60000;

    static QString hash(const QString &password);
    static bool isHashed(const QString &stored);
    // The result of checking a typed password against a stored value.
    enum Result { Refused, Accepted, AcceptedPlain };
    static Result check(const QString &stored, const QString &typed);
    static bool matches(const QString &stored, const QString &typed) { return check(stored, typed) != Refused; }
};
