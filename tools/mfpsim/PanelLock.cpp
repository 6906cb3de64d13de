/*
 * Counts wrong panel passwords in a sliding window, under a mutex. Five wrong guesses within 60
 * seconds lock every check out for 60 seconds. The right password clears the count, and an empty
 * password accepts everything.
 */
#include "PanelLock.h"

PasswordCheck PanelLock::check(const std::string& given)
{
    if (m_password.empty())
        return PasswordCheck::Accepted;
    const std::lock_guard<std::mutex> guard(m_lock);
    const Clock::time_point now = Clock::now();
    if (now < m_lockedUntil)
        return PasswordCheck::Locked;
    if (given.empty())
        return PasswordCheck::Refused;
    if (given == m_password) {
        m_wrongGuesses.clear();
        return PasswordCheck::Accepted;
    }
    while (!m_wrongGuesses.empty() && now - m_wrongGuesses.front() >= kGuessWindow)
        m_wrongGuesses.pop_front();
    m_wrongGuesses.push_back(now);
    if (int(m_wrongGuesses.size()) >= kMaxWrongGuesses) {
        m_lockedUntil = now + kLockout;
        m_wrongGuesses.clear();
    }
    return PasswordCheck::Refused;
}
