// Mesh stiffness of the pair (ISO 6336-1 method B) and the masses of the gears referred to
// the line of action, which set its resonance speed.
#pragma once

namespace gear::iso6336 {

// Theoretical single stiffness c'th = 1/q', N/(mm µm), of a pair of virtual numbers of teeth
// zn1, zn2 and shifts x1, x2.
double TheoreticalSingleStiffness(double zn1, double zn2, double x1, double x2);

// Gear blank factor CR: 1 for a solid gear; for a web of width bsb (over the face width) and
// a rim sRmn modules thick, the web held within 0.2 to 1.2 and the rim within 1 to 10.
double BlankFactor(double bsb, double sRmn);

// Basic rack factor CB of a rack of dedendum hfP (modules) and pressure angle alphan (°).
double BasicRackFactor(double hfP, double alphan);

// c' = c'th CM CR CB cos(beta), CM = 0.8: the single stiffness of solid steel gears under a
// line load of at least 100 N/mm.
double SingleStiffness(double cthprime, double CR, double CB, double beta);

// The single stiffness under a line load w (N/mm): below 100 N/mm it falls as (w/100)^0.25.
double LoadedSingleStiffness(double cprime, double w);

// Mesh stiffness c_gamma_alpha of the transverse contact ratio epsalpha; c_gamma_beta is
// 0.85 of it.
double MeshStiffness(double cprime, double epsalpha);

// Mass per unit face width (kg/mm) of a steel gear referred to its line of action: tip,
// root, base and bore diameters in mm (bore 0 for a solid gear).
double MassOnLineOfAction(double da, double df, double db, double di);

}  // namespace gear::iso6336
