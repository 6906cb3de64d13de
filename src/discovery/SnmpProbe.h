#pragma once

#include "discovery/NetworkTargets.h"
#include "discovery/SnmpMessage.h"

#include <atomic>
#include <cstdint>
#include <functional>

// One request sent to a set of targets, and the answers gathered until the time-out.
struct Probe
{
    Targets targets;
    snmp::Message request;
    int timeoutMs = 0;
    // Times the request goes out again, evenly spread over the time-out, to the targets that have
    // not answered yet (to every target of a broadcast).
    int resends = 1;
};

// Called for each answer to the request; returns false to end the probe early.
using AnswerHandler = std::function<bool(const Endpoint& from, const snmp::Message& answer)>;

// Sends the probe's request and hands every matching answer to onAnswer. Waits in short slices
// so that a cancel takes effect at once. Returns kPswOk (also when nobody answered),
// kPswNetworkError when not one request could be sent, or kPswCancelled.
std::int32_t runProbe(const Probe& probe, const std::atomic<bool>& cancelled, const AnswerHandler& onAnswer);
