#!/usr/bin/env bash
# Logs in through vorlane-drive, as an outside script does, to a stand-in for the account server on the loopback
# address. The account holds an older copy of the profile, which must not send the running season to the opening.
set -euo pipefail
drive=$1
work=$(mktemp -d)
coproc server { "$2" "$work"; }
server_input=${server[1]}
# Both programs end once their input closes.
trap 'exec 3>&- {server_input}>&-; wait; rm -rf "$work"' EXIT
read -r address certificate <&"${server[0]}"
mkfifo "$work/commands" "$work/answers"
"$drive" --date 2027-06-15 --data "$work/data" --account-server "$address" --ca "$certificate" \
  <"$work/commands" >"$work/answers" &
exec 3>"$work/commands" 4<"$work/answers"

say() {
  echo "$1" >&3
  read -r answer <&4
}
expect() {
  say "$1"
  [[ $answer == *"$2"* ]] || { echo "$1: wanted $2, got $answer"; exit 1; }
}
# Ticks, leaving the network real time, until a command's answer holds what is wanted.
await() {
  for _ in {1..400}; do
    say "$1"
    [[ $answer == *"$2"* ]] && return
    say "tick 1"
    sleep 0.02
  done
  echo "$1: waited in vain for $2, got $answer"
  exit 1
}

echo 1 >"$work/salvarvorlane.php"
for copy in '{"estrela":41,"versaodojogo":4,"tutorial":0}' '{"estrela":41}'; do
  echo "$copy" >"$work/logintolvek.php"
  rm -f "$work/salvarvorlane.php.sent"
  while IFS='|' read -r command expected; do expect "$command" "$expected"; done <<END
set logado 1|"ok":true
set tutorial 9|"ok":true
set versaodojogo 6|"ok":true
set semana 6|"ok":true
show opcoes|"ok":true
tap btjogar|"ok":true
restart|"ok":true
tick 2|"ok":true
look|"screen":"inicial"
tap btverconta|"ok":true
tap meulogin.textologin|"ok":true
type rainha@example.invalid|"ok":true
tap meulogin.textosenha|"ok":true
type coroa e cetro|"ok":true
tap meulogin.btlogin|"ok":true
END
  await "get estrela" '"value":41}'
  await "get logado" '"value":2}'
  for _ in {1..400}; do [[ -s $work/salvarvorlane.php.sent ]] && break; say "tick 1"; sleep 0.02; done
  grep -q '"versaodojogo":6' "$work/salvarvorlane.php.sent" || { echo "$copy: uploaded $(cat "$work/salvarvorlane.php.sent")"; exit 1; }
  while IFS='|' read -r command expected; do expect "$command" "$expected"; done <<END
restart|"ok":true
tick 2|"ok":true
look|"screen":"inicial"
get semana|"value":6}
get tutorial|"value":9}
END
done
