#pragma once
// Names the module exports; everything else in it stays hidden.
#define QOR_DAK_API __attribute__((visibility("default")))
