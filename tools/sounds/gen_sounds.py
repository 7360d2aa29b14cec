#!/usr/bin/env python3
"""Synthesises every sound effect and the background tune, and writes the
"sound" table that maps sound names to them.

Standard library only (wave, math, random): the clips are mono 16-bit WAV at
22050 Hz, soft (peaks well below full scale), with short fades so nothing
clicks. Output is deterministic: running it again gives identical files.

    python3 tools/sounds/gen_sounds.py            # writes into assets/
    python3 tools/sounds/gen_sounds.py --out DIR  # writes into DIR/Sound and DIR/cfg
"""
import argparse
import math
import os
import random
import struct
import wave

RATE = 22050
TAU = 2 * math.pi


# ---------------------------------------------------------------- primitives

def silence(sec):
    return [0.0] * int(sec * RATE)


def mix(dst, src, at=0.0, gain=1.0):
    """Adds src into dst starting at `at` seconds, growing dst when needed."""
    start = int(at * RATE)
    end = start + len(src)
    if end > len(dst):
        dst.extend([0.0] * (end - len(dst)))
    for i, v in enumerate(src):
        dst[start + i] += v * gain
    return dst


def envelope(n, attack=0.005, decay=0.15, sustain_sec=0.0):
    """Linear attack, optional hold, then exponential decay (time constant `decay`)."""
    a = max(1, int(attack * RATE))
    h = int(sustain_sec * RATE)
    out = []
    for i in range(n):
        if i < a:
            out.append(i / a)
        elif i < a + h:
            out.append(1.0)
        else:
            out.append(math.exp(-(i - a - h) / (decay * RATE)))
    return out


def osc(freq, sec, shape="sine", vib=0.0, vib_rate=5.0):
    out = []
    phase = 0.0
    for i in range(int(sec * RATE)):
        f = freq * (1 + vib * math.sin(TAU * vib_rate * i / RATE))
        phase += f / RATE
        p = phase % 1.0
        if shape == "sine":
            v = math.sin(TAU * p)
        elif shape == "tri":
            v = 4 * abs(p - 0.5) - 1
        else:  # soft square: a few odd harmonics only
            v = (math.sin(TAU * p) + math.sin(3 * TAU * p) / 3 + math.sin(5 * TAU * p) / 8) * 0.8
        out.append(v)
    return out


def tone(freq, sec, shape="sine", attack=0.005, decay=0.12, hold=0.0, vol=1.0, vib=0.0):
    w = osc(freq, sec, shape, vib)
    e = envelope(len(w), attack, decay, hold)
    return [a * b * vol for a, b in zip(w, e)]


def bell(freq, sec, vol=1.0, decay=0.25):
    """Inharmonic partials with faster decay on the upper ones: a soft glassy bell."""
    out = silence(sec)
    for ratio, amp, dk in ((1.0, 1.0, 1.0), (2.0, 0.35, 0.6), (2.76, 0.25, 0.45), (5.4, 0.08, 0.25)):
        if freq * ratio < RATE / 2.2:
            mix(out, tone(freq * ratio, sec, "sine", 0.002, decay * dk, vol=amp))
    return [v * vol for v in out]


def pluck(freq, sec, vol=1.0, decay=0.06):
    return [a + b for a, b in zip(tone(freq, sec, "sine", 0.001, decay, vol=vol),
                                  tone(freq * 2, sec, "sine", 0.001, decay * 0.5, vol=vol * 0.3))]


def sweep(f0, f1, sec, shape="sine", attack=0.005, decay=None, vol=1.0, curve="exp"):
    n = int(sec * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / max(1, n - 1)
        f = f0 * (f1 / f0) ** t if curve == "exp" else f0 + (f1 - f0) * t
        phase += f / RATE
        p = phase % 1.0
        v = math.sin(TAU * p) if shape == "sine" else 4 * abs(p - 0.5) - 1
        out.append(v)
    e = envelope(n, attack, decay if decay else sec / 3)
    return [a * b * vol for a, b in zip(out, e)]


def noise(sec, seed, cutoff=2000.0, vol=1.0, attack=0.002, decay=0.05, highpass=0.0):
    """White noise through a one-pole low-pass (and optional high-pass)."""
    rnd = random.Random(seed)
    a = 1 - math.exp(-TAU * cutoff / RATE)
    hp = math.exp(-TAU * highpass / RATE) if highpass else 0.0
    lp = 0.0
    prev_in = prev_out = 0.0
    out = []
    for _ in range(int(sec * RATE)):
        lp += a * (rnd.uniform(-1, 1) - lp)
        if highpass:
            y = hp * (prev_out + lp - prev_in)
            prev_in, prev_out = lp, y
            out.append(y)
        else:
            out.append(lp)
    e = envelope(len(out), attack, decay)
    return [x * y * vol * 2 for x, y in zip(out, e)]


def swoosh(sec, seed, f0=400.0, f1=3000.0, vol=1.0):
    """Noise whose low-pass opens from f0 to f1 with a rise-and-fall envelope."""
    rnd = random.Random(seed)
    n = int(sec * RATE)
    lp = 0.0
    out = []
    for i in range(n):
        t = i / max(1, n - 1)
        f = f0 * (f1 / f0) ** t
        a = 1 - math.exp(-TAU * f / RATE)
        lp += a * (rnd.uniform(-1, 1) - lp)
        out.append(lp * math.sin(math.pi * t) ** 1.5 * vol * 2.5)
    return out


def knock(freq, sec=0.12, seed=1, vol=1.0):
    """Woody knock: a fast-decaying sine, its fifth above, and a click of noise."""
    out = tone(freq, sec, "sine", 0.001, 0.025, vol=vol)
    mix(out, tone(freq * 1.5, sec, "sine", 0.001, 0.012, vol=vol * 0.4))
    mix(out, noise(0.02, seed, cutoff=4000, vol=vol * 0.25, decay=0.004))
    return out


def thud(sec=0.3, seed=2, f0=150.0, f1=55.0, vol=1.0):
    out = sweep(f0, f1, sec, "sine", 0.002, sec / 3, vol)
    mix(out, noise(sec, seed, cutoff=500, vol=vol * 0.5, decay=sec / 5))
    return out


def bubble(freq, sec=0.08, vol=1.0):
    return sweep(freq, freq * 2.2, sec, "sine", 0.002, sec / 2.5, vol)


def arpeggio(freqs, step, voice, sec_each, **kw):
    out = []
    for i, f in enumerate(freqs):
        mix(out, voice(f, sec_each, **kw), i * step)
    return out


def sparkle(sec, seed, count=8, lo=2000.0, hi=4200.0, vol=0.25):
    rnd = random.Random(seed)
    out = silence(sec)
    for _ in range(count):
        at = rnd.uniform(0, sec * 0.7)
        mix(out, bell(rnd.uniform(lo, hi), 0.25, vol, decay=0.06), at)
    return out


def fireworks(sec, seed):
    rnd = random.Random(seed)
    out = silence(sec)
    for k in range(4):
        at = 0.05 + k * sec / 5 + rnd.uniform(0, 0.05)
        mix(out, sweep(600, 1400, 0.18, "sine", 0.01, 0.1, 0.15), at)
        mix(out, noise(0.35, seed + k, cutoff=1200, vol=0.5, decay=0.08), at + 0.18)
        for j in range(6):
            mix(out, noise(0.03, seed * 31 + k * 7 + j, cutoff=5000, vol=0.18, decay=0.008),
                at + 0.22 + rnd.uniform(0, 0.25))
    return out


def note(name):
    """Frequency of a note name such as C5, F#4, Bb3."""
    names = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
    semi = names[name[0]]
    rest = name[1:]
    if rest[0] == "#":
        semi += 1
        rest = rest[1:]
    elif rest[0] == "b":
        semi -= 1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + semi
    return 440.0 * 2 ** ((midi - 69) / 12)


def N(*names):
    return [note(n) for n in names]


# ------------------------------------------------------------------ effects

def fx_click():
    return pluck(1320, 0.07, decay=0.015)


def fx_coin():
    out = bell(note("B5"), 0.35, 0.8, 0.08)
    mix(out, bell(note("E6"), 0.3, 0.9, 0.12), 0.06)
    return out


def fx_chord_up(names, step, voice_sec, shimmer_seed=None, tail=0.0):
    out = arpeggio(N(*names), step, bell, voice_sec, vol=0.7, decay=0.18)
    if shimmer_seed is not None:
        mix(out, sparkle(voice_sec + tail, shimmer_seed), step * len(names) * 0.6)
    return out


def fx_merge(n):
    base = ["C5", "E5", "G5", "C6", "E6"]
    out = bubble(420, 0.09, 0.6)
    for i in range(n):
        mix(out, bell(note(base[i]), 0.3, 0.6, 0.1), 0.04 + i * 0.06)
    if n >= 4:
        mix(out, sparkle(0.5, 40 + n, 6), 0.2)
    return out


def fx_star(n):
    out = bell(N("E6", "G6", "C7")[n - 1], 0.5, 0.7, 0.15)
    mix(out, sparkle(0.35, 70 + n, 4, 3000, 4500, 0.15), 0.05)
    return out


def fx_water_pour():
    """A two-second seamless loop: filtered noise plus scattered bubbles; the end
    is cross-faded into the start so the loop point cannot be heard."""
    sec = 2.0
    n = int(sec * RATE)
    fade = int(0.25 * RATE)
    body = noise(sec + 0.25, 900, cutoff=700, vol=0.35, attack=0.0001, decay=1e9)
    rnd = random.Random(901)
    for _ in range(22):
        mix(body, bubble(rnd.uniform(300, 700), 0.06, rnd.uniform(0.1, 0.25)), rnd.uniform(0, sec + 0.15))
    body = body[:n + fade]
    loop = body[:n]
    for i in range(fade):
        t = i / fade
        loop[i] = loop[i] * t + body[n + i] * (1 - t)
    return loop


def fx_deal():
    out = []
    for i in range(6):
        mix(out, knock(1300 - i * 40, 0.06, 300 + i, 0.5), i * 0.08)
        mix(out, swoosh(0.06, 310 + i, 2000, 5000, 0.15), i * 0.08)
    return out


def fx_shuffle_tiles(seed):
    rnd = random.Random(seed)
    out = silence(0.5)
    for i in range(10):
        mix(out, knock(rnd.uniform(900, 1400), 0.05, seed + i, 0.35), i * 0.04 + rnd.uniform(0, 0.02))
    mix(out, swoosh(0.45, seed + 99, 500, 3500, 0.25))
    return out


EFFECTS = [
    # (sound name, file name, recipe)
    ("通用点击（界面）", "ui_click", fx_click),
    ("通用金币", "coin", fx_coin),
    ("捏泡泡-开始", "game_start", lambda: arpeggio(N("C5", "E5", "G5", "C6"), 0.07, tone, 0.3,
                                                 shape="tri", decay=0.09, vol=0.5)),
    ("通用-成就", "achievement", lambda: fx_chord_up(("G5", "B5", "D6", "G6"), 0.09, 0.6, 11, 0.2)),
    ("通用礼包奖励1", "gift_reward1", lambda: fx_chord_up(("C5", "E5", "G5", "C6", "E6"), 0.06, 0.5, 12)),
    ("通用礼包奖励2", "gift_reward2", lambda: fx_chord_up(("A4", "C#5", "E5", "A5", "C#6"), 0.07, 0.55, 13, 0.1)),
    ("通用-good", "praise_good", lambda: arpeggio(N("E5", "G5"), 0.09, bell, 0.35, vol=0.7, decay=0.12)),
    ("通用-great", "praise_great", lambda: arpeggio(N("E5", "G5", "C6"), 0.08, bell, 0.4, vol=0.7, decay=0.14)),
    ("通用-perfect", "praise_perfect", lambda: mix(arpeggio(N("C5", "E5", "G5", "C6"), 0.07, bell, 0.55,
                                                           vol=0.7, decay=0.18), sparkle(0.5, 14), 0.25)),
    ("通用-倒计时", "countdown_tick", lambda: knock(880, 0.12, 15, 0.8)),
    ("通用-砸下来", "slam", lambda: thud(0.35, 16)),
    ("通用-结束后有新记录", "new_record", lambda: fx_chord_up(("C5", "E5", "G5", "C6", "E6", "G6"), 0.08, 0.6, 17, 0.3)),
    ("2048-宝石获得背景", "gem_reward", lambda: mix(arpeggio(N("F5", "A5", "C6", "F6"), 0.12, bell, 0.8,
                                                        vol=0.6, decay=0.3), sparkle(1.1, 18, 12), 0.1)),
    ("2048-消除有金币的方块", "drop_coin_box", lambda: mix(bubble(500, 0.1, 0.6), fx_coin(), 0.05)),
    ("2048-发射（未合成）", "drop_shoot", lambda: sweep(300, 900, 0.2, "tri", 0.01, 0.07, 0.5)),
    ("骰子-骰子合成", "dice_merge1", lambda: fx_merge(1)),
    ("骰子-连续2次合成", "dice_merge2", lambda: fx_merge(2)),
    ("骰子-连续3次合成", "dice_merge3", lambda: fx_merge(3)),
    ("骰子-≥ 4次合成", "dice_merge4", lambda: fx_merge(4)),
    ("骰子-宝石合成炸", "dice_gem_blast", lambda: mix(thud(0.6, 19, 120, 45), sparkle(0.5, 20, 6), 0.05)),
    ("骰子-宝石合成烟花", "dice_fireworks", lambda: fireworks(1.2, 21)),
    ("骰子-骰子放回原点", "dice_return", lambda: sweep(700, 350, 0.2, "tri", 0.005, 0.08, 0.45)),
    ("骰子-骰子放下", "dice_place", lambda: knock(320, 0.15, 22, 0.9)),
    ("骰子-旋转", "dice_rotate", lambda: mix(sweep(500, 820, 0.15, "sine", 0.005, 0.06, 0.5),
                                             swoosh(0.15, 23, 800, 3000, 0.2))),
    ("刷新", "refresh", lambda: swoosh(0.35, 24, 300, 4000, 0.6)),
    ("骰子-刷新", "dice_refresh", lambda: mix(swoosh(0.3, 25, 300, 4000, 0.5), bell(note("A5"), 0.3, 0.5, 0.1), 0.15)),
    ("骰子-小金猪末使用提示", "dice_tool_hint", lambda: arpeggio(N("A5", "E6"), 0.14, bell, 0.45, vol=0.6, decay=0.15)),
    ("骰子-火箭炸", "dice_rocket", lambda: mix(swoosh(0.35, 26, 300, 5000, 0.6), thud(0.45, 27, 140, 50), 0.25)),
    ("结算宝箱星星", "chest_star", lambda: arpeggio(N("F6", "A6", "C7"), 0.05, bell, 0.3, vol=0.45, decay=0.07)),
    ("获得宝箱星星", "star_get", lambda: arpeggio(N("C7", "G6", "E7"), 0.05, bell, 0.3, vol=0.45, decay=0.07)),
    ("经验值", "exp_gain", lambda: mix(sweep(600, 1200, 0.25, "sine", 0.01, 0.08, 0.4), bell(note("C6"), 0.3, 0.5, 0.1), 0.12)),
    ("骰子-游戏失败", "dice_fail", lambda: arpeggio(N("G4", "E4", "C4"), 0.22, tone, 0.45,
                                                   shape="tri", decay=0.18, vol=0.5)),
    ("结束合计时", "end_countdown", lambda: mix(knock(660, 0.1, 28, 0.7), knock(990, 0.08, 29, 0.3), 0.05)),
    ("骰子-结束骰子落下", "dice_end_drop", lambda: mix(mix(knock(300, 0.15, 30, 0.8), knock(360, 0.15, 31, 0.5), 0.09),
                                                   knock(280, 0.15, 32, 0.35), 0.2)),
    ("骰子-收集", "dice_collect", lambda: mix(pluck(1200, 0.15, 0.6, 0.03), bell(note("E7"), 0.15, 0.2, 0.04), 0.02)),
    ("骰子-结束面板", "dice_end_panel", lambda: mix(swoosh(0.3, 33, 300, 2500, 0.4),
                                                  arpeggio(N("C5", "E5", "G5"), 0.0, bell, 0.6, vol=0.45, decay=0.25), 0.2)),
    ("骰子-最高分", "dice_best", lambda: fx_chord_up(("C5", "G5", "C6", "E6"), 0.1, 0.6, 34, 0.3)),
    ("骰子-游戏开始", "dice_start", lambda: arpeggio(N("G4", "C5", "E5"), 0.12, pluck, 0.35, decay=0.1)),
    ("1010-方块消除", "block_clear", lambda: mix(swoosh(0.3, 35, 800, 6000, 0.35),
                                               arpeggio(N("E5", "A5", "C#6"), 0.04, bell, 0.4, vol=0.55, decay=0.12), 0.05)),
    ("1010-方块变灰", "block_grey", lambda: sweep(400, 200, 0.6, "tri", 0.02, 0.25, 0.35)),
    ("1010-新奖杯", "block_trophy", lambda: fx_chord_up(("D5", "F#5", "A5", "D6"), 0.1, 0.7, 36, 0.3)),
    ("1010-烟花声音", "block_fireworks", lambda: fireworks(1.2, 37)),
    ("1010-方块无处可放", "block_no_room", lambda: arpeggio([220, 196], 0.15, tone, 0.2, shape="tri", decay=0.07, vol=0.5)),
    ("1010-点击方块", "block_pick", lambda: pluck(900, 0.1, 0.6, 0.02)),
    ("1010-方块落下", "block_drop", lambda: knock(250, 0.15, 38, 0.9)),
    ("1010-松手方块滑下", "block_slide_back", lambda: sweep(600, 300, 0.2, "sine", 0.005, 0.07, 0.45)),
    ("pt_提示", "hint_ping", lambda: mix(bell(note("A5"), 0.5, 0.6, 0.15), bell(note("A5"), 0.4, 0.2, 0.12), 0.15)),
    ("water-撤回", "water_undo", lambda: mix(sweep(900, 500, 0.2, "sine", 0.005, 0.08, 0.45), bubble(400, 0.07, 0.3), 0.12)),
    ("water-刷新", "water_refresh", lambda: mix(swoosh(0.45, 39, 300, 2500, 0.5),
                                              arpeggio([520, 640, 760, 880], 0.07, bubble, 0.08, vol=0.3), 0.1)),
    ("water-点击瓶子", "water_tap", lambda: bell(1568, 0.3, 0.6, 0.06)),
    ("water-倒水", "water_pour", fx_water_pour),
    ("water-全满一杯", "water_full", lambda: mix(arpeggio([500, 620, 780, 950], 0.05, bubble, 0.08, vol=0.35),
                                               bell(note("G6"), 0.4, 0.55, 0.12), 0.2)),
    ("water-胜利", "water_win", lambda: mix(fx_chord_up(("C5", "E5", "G5", "C6", "E6"), 0.1, 0.7, 41, 0.3),
                                          arpeggio([500, 650, 800], 0.08, bubble, 0.08, vol=0.25), 0.0)),
    ("mahjong_选中", "mj_select", lambda: knock(1000, 0.1, 42, 0.7)),
    ("mahjong_麻将不可选", "mj_blocked", lambda: mix(knock(260, 0.1, 43, 0.6), knock(240, 0.1, 44, 0.5), 0.09)),
    ("mahjong_麻将对对碰", "mj_match", lambda: mix(mix(knock(1200, 0.08, 45, 0.6), knock(1500, 0.08, 46, 0.5), 0.03),
                                                sparkle(0.3, 47, 4, vol=0.18), 0.05)),
    ("mahjong_刷新", "mj_shuffle", lambda: fx_shuffle_tiles(48)),
    ("mahjong_扩张时候声音", "mj_expand", lambda: swoosh(0.4, 49, 2500, 400, 0.5)),
    ("mahjong_麻将全部消除", "mj_clear_all", lambda: fx_chord_up(("C5", "D5", "E5", "G5", "A5", "C6", "E6"), 0.08, 0.7, 50, 0.4)),
    ("mahjong_提示", "mj_hint", lambda: arpeggio(N("C6", "G6"), 0.12, bell, 0.4, vol=0.55, decay=0.13)),
    ("mahjong_炸弹", "mj_bomb", lambda: mix(thud(0.7, 51, 110, 40), noise(0.4, 52, 1500, 0.25, decay=0.08), 0.02)),
    ("mahjong_星星1", "mj_star1", lambda: fx_star(1)),
    ("mahjong_星星2", "mj_star2", lambda: fx_star(2)),
    ("mahjong_星星3", "mj_star3", lambda: fx_star(3)),
    ("错误", "error", lambda: arpeggio([note("E4"), note("C4")], 0.11, tone, 0.18, shape="tri", decay=0.06, vol=0.45)),
    ("发牌", "deal", fx_deal),
]


# ------------------------------------------------------------------- music

def bgm():
    """Eight bars at 100 bpm in C major (C Am F G twice, with a varied melody),
    soft pad, plucked bass and a bell melody. Notes that ring past the end wrap
    round to the start, so the loop is seamless."""
    bpm = 100
    beat = 60.0 / bpm
    bars = 8
    total = int(bars * 4 * beat * RATE)
    out = [0.0] * total

    def put(src, at):
        s = int(at * RATE)
        for i, v in enumerate(src):
            out[(s + i) % total] += v

    chords = [("C3", "E4", "G4", "C5"), ("A2", "E4", "A4", "C5"), ("F2", "F4", "A4", "C5"), ("G2", "D4", "G4", "B4")] * 2
    for b, ch in enumerate(chords):
        t0 = b * 4 * beat
        root = note(ch[0])
        for k in range(4):  # bass on every beat, octave on the off-beats
            put(pluck(root * (2 if k % 2 else 1), beat * 1.2, 0.28, 0.18), t0 + k * beat)
        for f in N(*ch[1:]):  # a soft sustained pad
            pad = tone(f, 4 * beat + 0.3, "tri", attack=0.35, decay=0.9, hold=2.2, vol=0.06)
            put(pad, t0)
    melody = [
        ("E5", 0, 1), ("G5", 1, 1), ("C6", 2, 1.5), ("B5", 3.5, 0.5),
        ("A5", 4, 1), ("E5", 5, 1), ("C5", 6, 2),
        ("F5", 8, 1), ("A5", 9, 1), ("C6", 10, 1), ("A5", 11, 1),
        ("G5", 12, 1), ("B5", 13, 1), ("D6", 14, 2),
        ("E6", 16, 1.5), ("D6", 17.5, 0.5), ("C6", 18, 1), ("G5", 19, 1),
        ("A5", 20, 1), ("C6", 21, 1), ("E5", 22, 2),
        ("F5", 24, 1), ("A5", 25, 0.5), ("C6", 25.5, 0.5), ("D6", 26, 1), ("C6", 27, 1),
        ("B5", 28, 1), ("G5", 29, 1), ("D5", 30, 1), ("G5", 31, 1),
    ]
    for name, at, length in melody:
        put(bell(note(name), length * beat + 0.6, 0.16, 0.35), at * beat)
    # a gentle shaker on the off-beats keeps it moving
    for k in range(bars * 4):
        put(noise(0.05, 1000 + k, cutoff=7000, vol=0.03, decay=0.012, highpass=3000), (k + 0.5) * beat)
    return out


# ------------------------------------------------------------------- output

def finish(samples, peak, fade=True):
    m = max(1e-9, max(abs(v) for v in samples))
    scale = peak / m
    out = [v * scale for v in samples]
    if fade:
        f = min(len(out) // 4, int(0.004 * RATE))
        for i in range(f):
            out[i] *= i / f
            out[-1 - i] *= i / f
    return out


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767)) for v in samples))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--out", default=os.path.normpath(os.path.join(here, "..", "..", "assets")),
                    help="assets folder to write Sound/ and cfg/sound.txt into")
    args = ap.parse_args()
    sound_dir = os.path.join(args.out, "Sound")
    cfg_dir = os.path.join(args.out, "cfg")
    os.makedirs(sound_dir, exist_ok=True)
    os.makedirs(cfg_dir, exist_ok=True)

    rows = []
    clips = [(n, f, r, 0.55, True) for n, f, r in EFFECTS]
    clips.insert(0, ("通用背景音乐", "bgm_main", bgm, 0.5, False))
    # The looping pour must not fade at its ends or the loop would dip.
    clips = [(n, f, r, p, fade and f != "water_pour") for n, f, r, p, fade in clips]
    names = set()
    for i, (name, file, recipe, peak, fade) in enumerate(clips, start=1):
        assert name not in names, name
        names.add(name)
        write_wav(os.path.join(sound_dir, file + ".wav"), finish(recipe(), peak, fade))
        rows.append((i, name, "Sound/" + file))

    # Table text: display titles, member names, then one row per sound.
    with open(os.path.join(cfg_dir, "sound.txt"), "w", encoding="utf-8", newline="\n") as t:
        t.write("编号\t名称\t资源\n")
        t.write("ID\tName\tURL\n")
        for i, name, url in rows:
            t.write(f"{i}\t{name}\t{url}\n")
    total = sum(os.path.getsize(os.path.join(sound_dir, f)) for f in os.listdir(sound_dir))
    print(f"{len(rows)} clips, {total / 1024:.0f} KiB in {sound_dir}")


if __name__ == "__main__":
    main()
