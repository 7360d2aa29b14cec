#pragma once

// Start-up of the effects: the pools of every flying icon, effect and popup
// text, the button-flash drawing, and the tutorial hand stopping at the first
// touch after an idle notice.
class EffectsSetup {
public:
    static void Install();
};
