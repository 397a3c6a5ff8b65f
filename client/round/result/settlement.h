#pragma once

namespace varnok {

class Turn;
struct Round;

/// Scores the round, and waits while `Round::result_job` reports it, shows it and updates the records.
/// Stopping the round from then on only keeps that job off the table: the records and uploads go through.
void settle_round(Round& round, Turn& turn);

}  // namespace varnok
