#pragma once
// Serving this thread's message queue from inside a running job, so the
// windows keep painting. Input stays refused: the model is busy while a
// handler runs and takes no clicks or typing.
#include <cstdint>

namespace win32 {

// Dispatches every message waiting in the queue, then returns. A quit request
// is put back for the main loop.
void ServePendingMessages();

// Waits the given time with the queue served.
void WaitServingMessages(std::uint32_t milliseconds);

}  // namespace win32
