// The Fixed w.d renderer that report/fixed_field.h replaced: the reference
// of bench/fixed_field_compare.cc. Same contract as renderFixed.
#ifndef PAWEDGE_BENCH_OLD_FIXED_RENDERER_H_
#define PAWEDGE_BENCH_OLD_FIXED_RENDERER_H_

// Preconditions: 1 <= w <= 64, 0 <= d.
void oldRenderFixed(double value, int w, int d, char* out);

#endif  // PAWEDGE_BENCH_OLD_FIXED_RENDERER_H_
