#!/usr/bin/env bash
# Talks to vorlane-drive as an outside script does. Each line below is a command, then what its answer must hold.
set -euo pipefail
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
coproc driver { "$1" --seed 3 --date 2027-04-01 --data "$data"; }

while IFS='|' read -r command expected; do
  echo "$command" >&"${driver[1]}"
  read -r answer <&"${driver[0]}"
  [[ $answer == *"$expected"* ]] || { echo "$command: wanted $expected, got $answer"; exit 1; }
done <<END
get diaevento|{"ok":true,"value":4}
set af3 7|"ok":true
get af3|"value":7}
set af3 "sete"|"ok":false
get nada|"ok":false
show menu|"ok":true
sounds|["temamusica"]
page eventomsg|"value":8}
tap btOpcoes|"ok":false
go eventomsg 1|"ok":true
go eventomsg nenhuma|"ok":false
look|{"path":"btOpcoes","x":746,"y":146}
tap 746 146|"ok":true
look|"screen":"opcoes"
tap btMais|"ok":true
tap btLigarSom|"ok":true
tap btjogar|"ok":true
show nenhuma|"ok":false
set som 1|"ok":true
restart|"ok":true
get som|"value":2}
tick 2|"ok":true
shot $data/shot.png|"ok":true
END
[[ -s $data/shot.png && -s $data/vorlanejogo2.json ]]
