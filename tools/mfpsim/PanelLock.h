#pragma once

#include <QString>

#include <chrono>
#include <deque>
#include <mutex>
#include <string>

enum class PasswordCheck {
    Accepted,
    Refused,
    Locked, // refused without looking: too many wrong guesses a short while ago
};

// The panel lock password of the device. Like the device, it stops guessing: after
// kMaxWrongGuesses wrong passwords within kGuessWindow it refuses every password, the right one
// too, for kLockout.
class PanelLock
{
public:
    static constexpr int kMaxWrongGuesses = 5;
    static constexpr std::chrono::seconds kGuessWindow{60};
    static constexpr std::chrono::seconds kLockout{60};

    // password: four digits, or empty for a device without panel lock.
    explicit PanelLock(const QString& password) : m_password(password.toStdString()) {}

    // A request without a password is refused but is no guess.
    PasswordCheck check(const std::string& given);

private:
    using Clock = std::chrono::steady_clock;

    std::mutex m_lock;
    const std::string m_password;
    std::deque<Clock::time_point> m_wrongGuesses;
    Clock::time_point m_lockedUntil{};
};
