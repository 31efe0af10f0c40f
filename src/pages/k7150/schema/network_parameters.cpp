#include "pages/k7150/rules/network_parameters.h"

#include "pages/k7150/fields.h"
#include "pages/k7150/schema/schema.h"

namespace kpt::k7150 {

SchemaRows NetworkParametersFields() {
  return {
      Number(nc1C, {.initial = 20, .min = 0, .max = 255}),
      Number(nc1T, {.initial = 6, .min = 0, .max = 255}),
      Number(nc2C, {.initial = 15, .min = 0, .max = 255}),
      Number(nc2T, {.initial = 54, .min = 0, .max = 255}),
      Number(nvC, {.initial = 1, .min = 1, .max = 16}),
      Number(nvT, {.initial = 1, .min = 1, .max = 16}),
      Number(nx1C, {.initial = 15, .min = 0, .max = Nx1CMax}),
      Number(nx1T, {.initial = 2, .min = 0, .max = Nx1TMax}),
      Number(nx2C, {.initial = 10, .min = 0, .max = Nx2CMax}),
      Number(nx2T, {.initial = 3, .min = 0, .max = Nx2TMax}),
      Number(nz1, {.initial = 1, .min = 1, .max = 255}),
      Number(nz2, {.initial = 3, .min = 1, .max = 255}),
      Number(nt, {.initial = 103, .min = 103, .max = 1236, .step = 103}),
      Number(nd1, {.initial = 3, .min = 1, .max = 5}),
      Number(nd2, {.initial = 5, .min = 1, .max = 5}),
      Number(nw, {.initial = 4, .min = 1, .max = 15}),
      Number(ni, {.initial = 4, .min = 1, .max = 255}),
      Number(ne, {.initial = 16, .min = 1, .max = 255}),
      Number(nr, {.initial = 8, .min = 1, .max = 255}),
      Number(tc, {.initial = 60, .min = 10, .max = 120, .step = 10}),
      Number(td, {.initial = 60, .min = 5, .max = 70, .step = 5}),
      Number(tj, {.initial = 60, .min = 10, .max = 60, .step = 10}),
      Number(tn, {.initial = 7, .min = 1, .max = 10}),
      Number(ts, {.initial = 5, .min = 1, .max = 10}),
      Number(tt, {.initial = 60, .min = 10, .max = 60, .step = 10}),
      Number(ta, {.initial = 60, .min = 1, .max = 255}),
      Number(tb, {.initial = 2, .min = 1, .max = 255}),
      Number(tp, {.initial = 5, .min = 1, .max = 255}),
      Number(tw, {.initial = 60, .min = 1, .max = 255}),
      Number(ti, {.initial = 2, .min = 1, .max = 255}),
  };
}

}  // namespace kpt::k7150
