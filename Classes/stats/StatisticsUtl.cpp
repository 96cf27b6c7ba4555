/*
 * Hands out the process-wide platform bridge, built on first use.
 */
#include "stats/StatisticsUtl.h"

#include "stats/StatisticsAndroidUtil.h"

StatisticsUtl* StatisticsUtl::getInstance()
{
    static StatisticsAndroidUtil instance;
    return &instance;
}
