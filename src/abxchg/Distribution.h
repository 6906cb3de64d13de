#pragma once

#include "abxchg/abxchgif.h"

#include <QByteArray>

#include <cstdint>

// Writes one book container to every destination, reached at its address and port, several at a
// time, and fills in each destination's result. ABIF_OK when every one succeeded, else
// ABIF_E_FAILED.
int32_t distributeBook(const QByteArray& book, AbifDestination* destinations, int32_t count, uint16_t port);
