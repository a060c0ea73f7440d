// The Mononobe-Okabe coefficient: Coulomb's active coefficient with the
// weight turned by the seismic angle PSI = atan(kh / (1 - kv)). For a
// planar back battered by OMEGA (from the vertical, soil overhanging when
// positive) under a planar ground rising at BETA, with the thrust at DELTA
// to the back's normal,
//
//   KAE = cos^2(PHI - PSI - OMEGA) / (cos PSI cos^2 OMEGA cos(DELTA + OMEGA + PSI)
//         (1 + sqrt(sin(PHI + DELTA) sin(PHI - PSI - BETA)
//                   / (cos(DELTA + OMEGA + PSI) cos(BETA - OMEGA))))^2)
//
// and the thrust is (1 - kv) KAE gamma H^2 / 2.
#ifndef PAWEDGE_ENGINE_MONONOBE_OKABE_H_
#define PAWEDGE_ENGINE_MONONOBE_OKABE_H_

// KAE, or NaN where the formula has no root: a slope steeper than
// PHI - PSI, or a thrust or ground turned so far that a cosine under the
// root is not positive. Angles in degrees.
double mononobeOkabe(double phiDeg, double deltaDeg, double batterDeg, double betaDeg, double kh,
                     double kv);

// The passive coefficient by the same construction, the wall pushing the
// soil up (the reaction and the wall's friction on the other side, kh
// away from the wall):
//
//   KPE = cos^2(PHI + OMEGA - PSI) / (cos PSI cos^2 OMEGA cos(PSI + DELTA - OMEGA)
//         (1 - sqrt(sin(PHI + DELTA) sin(PHI + BETA - PSI)
//                   / (cos(PSI + DELTA - OMEGA) cos(BETA - OMEGA))))^2)
//
// and the resistance is (1 - kv) KPE gamma H^2 / 2; with kh = kv = 0 it is
// Coulomb's passive coefficient. NaN where the root is not below 1 (no
// plane bounds the resistance) or a cosine under it is not positive.
double mononobeOkabePassive(double phiDeg, double deltaDeg, double batterDeg, double betaDeg,
                            double kh, double kv);

// PSI in degrees.
double seismicAngle(double kh, double kv);

#endif  // PAWEDGE_ENGINE_MONONOBE_OKABE_H_
