/*
 * Requests data on demand or when the countdown drops below zero, restarting the countdown each
 * time.
 */
#include "services/ranking/PhbData.h"

void PhbData::RequestNow() {
    RequestData();
    ResetTime();
}

void PhbData::OnUpdate(int32_t tick) {
    // _Time starts at 0, so the first positive tick requests at once; after that, exactly 60000 ms
    // of ticks leaves 0 and still waits for the next tick.
    _Time -= tick;
    if (_Time >= 0) return;
    RequestData();
    ResetTime();
}
