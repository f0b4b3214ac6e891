# Copies the level data from DATA to OUT and sets field FIELD of enemy template INDEX to VALUE
# (JSON, e.g. "\"Body/Nope\"").
file(REMOVE_RECURSE ${OUT})
file(COPY ${DATA}/ DESTINATION ${OUT})
file(READ ${OUT}/enemy_templates.json templates)
string(JSON templates SET "${templates}" enemy_templates ${INDEX} ${FIELD} "${VALUE}")
file(WRITE ${OUT}/enemy_templates.json "${templates}")
