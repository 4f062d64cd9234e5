// Precompiled Qt headers of the test programs, built without optimisation as their code is, the
// test library's included.
#pragma once
#include "pch.h"
#ifdef __cplusplus
#include <QtTest>
#endif
