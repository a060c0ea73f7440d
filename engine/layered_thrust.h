// The thrust on a wall backed by horizontal layers of soil, layer by
// layer. For layer i, on the depths [a_i, b_i] of the back below T,
// PAH_i(z) is the thrust on the top z of the back (engine/thrust_height.h)
// with layer i's strength, wall friction and crack depth throughout, and
// the real weights of all the layers, the real water and loads:
//
//   PAH_i(z) = max(P_i(z), 0) cos(OMEGA + DELTA_i) + Uw(z) cos OMEGA
//   PAH = sum_i [PAH_i(b_i) - PAH_i(a_i)]    (PAV likewise with the sines)
//   M   = sum_i [PAH_i(b_i) (H - b_i) - PAH_i(a_i) (H - a_i)
//                + integral from a_i to b_i of PAH_i(z) dz],   YBAR = M / PAH
//   p(z) = dPAH_i/dz inside layer i (one-sided at its boundaries)
//
// At the heel (the last layer's bottom) P_n stands as the search gives it,
// even below 0, as one soil's does: a wall that needs no support says so.
//
// so that the pressure at each depth comes from the strength of the soil
// there, on the weight of everything above. With every layer equal the
// sum telescopes to the one soil's PAH(H) and M; on level ground behind a
// vertical back each layer's pressure is its own coefficient on the
// overburden of the layers above (Rankine, with Bell's cohesion and the
// water added). A passive wall takes the least plane at each depth.
//
// Layer i's crack is as deep as the Rankine crack of its cohesion under
// the moist overburden: sigma_v(z_c,i) + q = 2 c_i / sqrt(Ka_i), where
// sigma_v sums gamma over the layers above (the last layer's below the
// heel); a crack of a given depth is that depth in every layer.
#ifndef PAWEDGE_ENGINE_LAYERED_THRUST_H_
#define PAWEDGE_ENGINE_LAYERED_THRUST_H_

#include <cmath>
#include <vector>

#include "engine/general_section.h"
#include "engine/thrust_height.h"
#include "engine/thrust_maximum.h"

struct LayerThrust {
  double top = 0.0, bottom = 0.0;  // a_i and b_i, depths below T
  double crackDepth = 0.0;         // z_c,i
  double P = NAN;                  // P_i(b_i) - P_i(a_i), the soil's part
  double PAH = NAN, PAV = NAN;     // the layer's increments
  // The pressure just below the layer's top boundary and just above its
  // bottom one.
  double pTop = NAN, pBottom = NAN;
};

struct LayeredThrust {
  bool unbounded = false;  // some PAH_i is not finite
  double P = NAN, PAH = NAN, PAV = NAN;
  double M = NAN;           // with the height only
  double error = 0.0;       // the estimate of M's error
  std::vector<LayerThrust> layers;
  // The last layer's frame and search at the full height: the wedge the
  // wall's own plane, W, Q and U come from.
  WedgeFrame frame;
  ThrustMaximum critical;
  double Uwall = 0.0;  // the water on the back at the full height
};

// The section with layer i's strength, wall friction and weights as its
// own keys (its layers kept, for the weights of the others).
GeneralSection layerSection(const GeneralSection& s, std::size_t i);

// z_c,i (0 for a passive wall or without a crack).
double layerCrackDepth(const GeneralSection& s, std::size_t i);

// Precondition: s.layers is not empty and meets checkSection. withHeight:
// integrate M too (else M stays NaN and no pressure is sampled). search
// and samples may be null: the last layer's search at the full height,
// and PAH(z) of the whole wall as it builds up layer by layer.
LayeredThrust layeredThrust(const GeneralSection& s, bool withHeight, ThrustSearchTrace* search,
                            std::vector<ThrustSample>* samples);

#endif  // PAWEDGE_ENGINE_LAYERED_THRUST_H_
