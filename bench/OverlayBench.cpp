// SPDX-License-Identifier: GPL-3.0-or-later
// The two overlay drawings on a bare canvas: one call each, as a drag makes
// it on every mouse move.
#include "overlays/rules/Leads.h"
#include "overlays/rules/Needle.h"

#include <benchmark/benchmark.h>

namespace {

// One needle: fill 143 x 79, one line. The angle sweeps the whole dial so
// steep and flat lines both count.
void NeedlePaint(benchmark::State &state)
{
    Canvas canvas(Needle::OverlayWidth, Needle::OverlayHeight);
    canvas.setPenColor(Needle::Ink);
    canvas.setBrushColor(Needle::Background);
    int degrees = -60;
    for (auto _ : state) {
        const Needle::Tip tip = Needle::tipFor(degrees);
        Needle::paint(canvas, tip);
        benchmark::DoNotOptimize(canvas.image().constBits());
        degrees = degrees == 60 ? -60 : degrees + 1;
    }
}
BENCHMARK(NeedlePaint);

// The leads: fill 80 x 400, ten 400-pixel lines, at every offset in turn.
void LeadsPaint(benchmark::State &state)
{
    Canvas canvas(Leads::OverlayWidth, Leads::OverlayHeight);
    int offset = -Leads::MaxOffset;
    for (auto _ : state) {
        Leads::paint(canvas, offset);
        benchmark::DoNotOptimize(canvas.image().constBits());
        offset = offset == Leads::MaxOffset ? -Leads::MaxOffset : offset + 1;
    }
}
BENCHMARK(LeadsPaint);

} // namespace
