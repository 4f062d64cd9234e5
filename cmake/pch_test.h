// Precompiled Qt headers of the test programs, built without optimisation as their code is. The
// test library stays out: its headers read each program's own build folder.
#pragma once
#include "pch.h"
