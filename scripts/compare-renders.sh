#!/usr/bin/env bash
# Renders the generated vocal through two builds of CT KAVO and compares the
# results byte for byte: the default chain and a busy chain (every section on,
# sections panned and widened), at 44.1 and 96 kHz, in blocks of 64 and 480.
# A restructuring of the engine must leave every render identical.
#
#   scripts/compare-renders.sh BEFORE.clap AFTER.clap [CLAP_HOST]
#
# CLAP_HOST defaults to build/tools/clap-host/clap-host.  Exit status 0 when
# every pair matches, 1 when one differs.
set -euo pipefail

before=$1
after=$2
host=${3:-build/tools/clap-host/clap-host}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

busy=(
  --set c_on=1 --set rnoise=1 --set rroom=1 --set eq_on=1 --set d_on=1 --set ds_on=1 --set c2_on=1
  --set mb_on=1 --set sm_on=1 --set t_on=1 --set h_on=1 --set e_on=1 --set f_on=1 --set dist=0.5
  --set arp_on=1 --set rk_on=1 --set s_on=1 --set dbl_on=1 --set dbl=0.6 --set dly_on=1 --set dly=0.5
  --set rev_on=1 --set rev=0.5 --set i_on=1
  --set pneq=0.3 --set wdeq=0.7 --set pnto=0.8 --set wdto=0.4 --set pnfx=0.2 --set wdfx=0.9
  --set pncl=0.6 --set wddy=0.2 --set pnim=0.4
)

status=0
for rate in 44100 96000; do
  "$host" gen-vocal "$work/vocal-$rate.wav" --seconds 4 --rate "$rate" > /dev/null
  for block in 64 480; do
    for chain in default busy; do
      args=()
      [[ $chain == busy ]] && args=("${busy[@]}")
      for which in before after; do
        plugin=$before
        [[ $which == after ]] && plugin=$after
        "$host" render "$plugin" "$work/vocal-$rate.wav" "$work/$which.wav" --rate "$rate" --block "$block" \
          --tail 2 "${args[@]}" > /dev/null
      done
      if cmp -s "$work/before.wav" "$work/after.wav"; then
        echo "same     $chain chain, $rate Hz, blocks of $block"
      else
        echo "DIFFERS  $chain chain, $rate Hz, blocks of $block"
        status=1
      fi
    done
  done
done
exit $status
