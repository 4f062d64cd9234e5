#pragma once
// Stored form of passwords: "pbkdf2-sha256$<iterations>$<salt>$<key>" (base64 salt and key),
// salted PBKDF2-HMAC-SHA256. A value without the tag is a plain password kept by an older
// installation; it is compared exactly and replaced by a hash after the next good login.
//
// The text hashed and compared is the text given, blanks and all: the user windows take a new
// password without its surrounding blanks (normalised), the login compares what was typed, so a
// password set with blanks around it works when typed without them.

#include <QByteArray>
#include <QString>

class PasswordHash {
public:
    // The work factor of new hashes. A stored hash with fewer iterations still checks, and is
    // replaced by a new one after the next good check (needsRehash).
    static constexpr int Iterations = 600000;
    static int iterations();

    static QString hash(const QString& password);
    static bool isHashed(const QString& stored);
    // The result of checking a typed password against a stored value. AcceptedOutdated: a hash
    // made with fewer iterations than new hashes get.
    enum Result { Refused, Accepted, AcceptedPlain, AcceptedOutdated };
    static Result check(const QString& stored, const QString& typed);
    static bool matches(const QString& stored, const QString& typed) { return check(stored, typed) != Refused; }
    // After an accepted check: whether the stored value should be replaced by hash(typed).
    static bool needsRehash(Result result) { return result == AcceptedPlain || result == AcceptedOutdated; }

    // A new password as the user windows take it: trimmed of blanks.
    static QString normalised(const QString& password);

    // PBKDF2-HMAC-SHA256 with a 32-byte result.
    static QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations);

    // Tests only: new hashes use `count` iterations while the object lives (the suite would
    // spend minutes in the production work factor). Nothing else changes the work factor.
    class TestIterations {
    public:
        explicit TestIterations(int count);
        ~TestIterations();
        TestIterations(const TestIterations&) = delete;
        TestIterations& operator=(const TestIterations&) = delete;

    private:
        int m_previous;
    };
};
