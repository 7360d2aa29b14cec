/*
 * Places the fireworks under the world root and books no return.
 */
#include "framework/effects/Firework.h"

Firework* Firework::SetValue() {
    AttachWorld(20, -64);
    Show();
    return this;
}
