#pragma once

#include "framework/text.h"

#include <string>
#include <vector>

// Each measure prints its lines of the table. Where both sides of a ratio are taken here, they are taken
// by turns, so that a change in the machine's load falls on both.

void MeasureStart();
void MeasureRecount();
void MeasureList();
void MeasureLongUse();

// A Windows program cannot time a Linux one, so the script does that on the file that is written here.
struct Yardstick
{
    std::string name;
    double milliseconds;
};

void WriteLargeFeed(const CString& path);
// The bar applies to the first yardstick.
void MeasureParsing(const CString& path, const std::vector<Yardstick>& yardsticks);
