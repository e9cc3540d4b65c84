/*
 * Builds a ParamRef from "eqmx" at compile time, as constexpr demands.
 */
#include "kavo/params/param_ref.h"
constexpr kavo::params::ParamRef kMisspelt = "eqmx";
