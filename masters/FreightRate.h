#pragma once
// Freight by distance for the sale voucher: the freight (rupees per thousand bricks or tiles) of
// the slab with the smallest numTo not below the distance; beyond the largest slab, the largest
// slab's freight; 0 when no slab is defined.
//
//     numFreightRate = FreightRateForDistance(city.numDistance);

namespace db {
class Connection;
}

// On the open company's connection.
double FreightRateForDistance(double km);
double FreightRateForDistance(db::Connection& cn, double km);
