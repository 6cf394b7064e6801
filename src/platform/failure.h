#pragma once

#include <QString>
#include <stdexcept>

// The one way a platform operation fails. A handler never catches it: the
// form base reports it to the learner and the program carries on.
class Failure : public std::runtime_error
{
public:
    enum class Cause
    {
        DivisionByZero,
        NotANumber,
        OutOfRange,
        Overflow,
        Toolkit
    };

    explicit Failure(Cause cause, const QString &detail = {});

    Cause cause() const { return m_cause; }
    // The Thai sentence shown to the learner.
    QString message() const;

private:
    Cause m_cause;
    QString m_detail;
};
